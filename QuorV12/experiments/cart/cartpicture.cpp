/*
 * Couples a button's icon with the resource path behind it, because a QIcon cannot be asked for
 * its path afterwards.
 */
#include "cartpicture.h"

#include <QAbstractButton>
#include <QIcon>

namespace {

constexpr char kPicture[] = "picture";

} // namespace

void setPicture(QAbstractButton *button, const QString &resource)
{
    button->setIcon(QIcon(resource));
    button->setProperty(kPicture, resource);
}

QString pictureOf(const QAbstractButton *button)
{
    return button->property(kPicture).toString();
}
