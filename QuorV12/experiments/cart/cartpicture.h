#pragma once

#include <QString>

class QAbstractButton;

// Gives a button the picture at a resource path as its icon and keeps the
// path in its property "picture", so the state a picture shows can be read
// back (tests, the usable and greyed forms of a button).
void setPicture(QAbstractButton *button, const QString &resource);
QString pictureOf(const QAbstractButton *button);
