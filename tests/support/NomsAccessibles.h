// What a screen reader hears of a window's controls: the controls a player acts on (buttons, option buttons,
// text boxes, lists, bars) that have no name in words, being empty or only the game's internal name.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

namespace varlo::test {

inline QStringList ControlesSansNom(QWidget* fenetre) {
  QStringList sansNom;
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    const bool controle = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                          qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                          qobject_cast<QAbstractSlider*>(w);
    if (!controle || !w->isVisibleTo(fenetre)) continue;
    // A scroll bar of a list or a text box belongs to it, and is said with it.
    if (qobject_cast<QAbstractSlider*>(w) && w->parentWidget() != nullptr &&
        w->parentWidget()->parentWidget() != nullptr &&
        qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()))
      continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    const QString nom = a != nullptr ? a->text(QAccessible::Name).trimmed() : QString();
    // "Foc" is the internal name of the hidden focus holders, whatever their object names.
    if (nom.isEmpty() || nom == w->objectName() || nom == QStringLiteral("Foc"))
      sansNom << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName()) +
                     QStringLiteral(" \"") + nom + QLatin1Char('"');
  }
  return sansNom;
}

} // namespace varlo::test
