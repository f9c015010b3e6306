#pragma once

#include <QString>

// Where the program keeps the user's files: pictures, saved experiments,
// videos, the files of the classroom exchange and the recycle bin.
//
// The root is QStandardPaths::AppLocalDataLocation (on Linux
// ~/.local/share/<organisation>/<application>). Below it the names are fixed:
// peers, the camera program and the recycle record rely on them.
//   LocalResource/Pic/AllDocuments     pictures and screen captures
//   LocalResource/Data/AllDocuments    saved experiments (.sorv)
//   LocalResource/Video/AllDocuments   videos
//   Share/Receive/AllDocuments         files received from the classroom
//   Share/Send/AllDocuments            links to the files sent
//   Recycle/Pic, Recycle/Data, Recycle/Video   the recycle bin
//   Recycle/Recycle.recy               the recycle record
// Every path is absolute, without a closing "/". Nothing here makes a folder.

QString storageRoot();
QString pictureResourceFolder(); // LocalResource/Pic, the pages' picture folders lie below it
QString storedPicturesFolder();
QString storedDataFolder();
QString storedVideosFolder();
QString receiveResourceFolder(); // Share/Receive
QString receivedFilesFolder();
QString sentFilesFolder();
QString recycledPicturesFolder();
QString recycledDataFolder();
QString recycledVideosFolder();
QString recycleRecordFile();

// Earlier versions kept the same tree in QStandardPaths::CacheLocation, which
// cleaners empty. Moves its LocalResource, Share and Recycle folders below
// storageRoot(), once at start before anything opens a stored file: a rename
// where the file system allows it, else a copy then the removal of the old
// copy (a file keeps its modification time). Folders merge one by one; a
// file, link or folder whose name is taken in the new place stays in the old
// one with a warning (quorv12.app), and nothing in the new place is replaced.
// Old folders that end up empty are removed. Links of the moved tree that
// pointed at a moved item point at its new place, and so do the records of
// the received files that moved. Only looks for the three
// folders when there is nothing to move.
void moveStoredFilesFromCache();
