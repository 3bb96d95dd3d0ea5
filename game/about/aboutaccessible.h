// AboutAccessible: the About window as assistive tools see it.
//
// The window draws everything onto one picture, so it has no child controls
// of its own. To a screen reader it is a dialog named "About ZANT(tm) Pai
// Gow", described by its title and text, with two children standing for the
// drawn hot areas: the banner's link to the maker's web page and the "OK"
// picture button. Each has a "press" action that does what a click does.
#pragma once

#include <QAccessibleWidget>

#include <array>

class frmAbout;

class AboutAccessible : public QAccessibleWidget
{
public:
    enum Child { ChildLink, ChildOk, ChildCount };

    explicit AboutAccessible(frmAbout *about);
    ~AboutAccessible() override;

    // Makes every frmAbout answer with this interface; safe to call often.
    static void install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // What the children's actions do.
    static void press(frmAbout *about, Child which);

private:
    std::array<QAccessible::Id, ChildCount> m_children{};
};
