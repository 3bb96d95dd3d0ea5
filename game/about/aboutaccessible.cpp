/*
 * Answers assistive tools that ask about a frmAbout window, through a factory that install() hands
 * to Qt. The factory wraps the window in an AboutAccessible, which registers one AboutHotArea per
 * drawn area and from then on reaches them by id through Qt's cache. The areas hold no state of
 * their own: they read place, visibility and highlighting from the window at each query. Their
 * press action goes back through AboutAccessible::press to the window's own methods. install() has
 * to run before a window is queried for this interface to be found.
 */
#include "aboutaccessible.h"

#include "aboutpictures.h"
#include "appinfo.h"
#include "frmabout.h"

#include <QPointer>
#include <QWindow>

namespace {

// One drawn hot area of the About window: a link or a button with a press
// action. Its place follows the window's.
class AboutHotArea : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AboutHotArea(frmAbout *about, AboutAccessible::Child which)
        : m_about(about)
        , m_which(which)
    {
    }

    // Turns false once the window is destroyed, since the QPointer then reads null. A tool may
    // still hold the interface at that moment, so the methods that use the window check the
    // pointer first.
    bool isValid() const override { return !m_about.isNull(); }
    // A drawn area has no QObject behind it, which is why it is registered by hand and not made by
    // the factory.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_about ? m_about->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        return m_about ? QAccessible::queryAccessibleInterface(m_about.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const bool link = m_which == AboutAccessible::ChildLink;
        switch (t) {
        case QAccessible::Name:
            return link ? QString::fromLatin1(aboutpictures::kMakerName) : frmAbout::tr("OK");
        case QAccessible::Description:
            return link ? frmAbout::tr("Opens %1").arg(QString::fromLatin1(appinfo::kMakerWebPage))
                        : frmAbout::tr("Closes this window");
        case QAccessible::Value:
            return link ? QString::fromLatin1(appinfo::kMakerWebPage) : QString();
        case QAccessible::Accelerator:
            return link ? QString() : QStringLiteral("O");
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    // In screen pixels, as assistive tools measure.
    QRect rect() const override
    {
        if (!m_about)
            return QRect();
        // Both areas are given in the window's own coordinates. With the window's corner at (300,
        // 200) on the screen, a point at (10, 20) in it is reported as (310, 220).
        const QRect area = m_which == AboutAccessible::ChildLink ? frmAbout::kLinkArea : frmAbout::kOkArea;
        return area.translated(m_about->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        return m_which == AboutAccessible::ChildLink ? QAccessible::Link : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A window that is gone counts as invisible, as a hidden one does.
        if (!m_about || !m_about->isVisible())
            state.invisible = true;
        if (m_which == AboutAccessible::ChildLink) {
            state.linked = true;
            state.hotTracked = m_about && m_about->linkHot();
        } else {
            state.pressed = m_about && m_about->okPressed();
            state.hotTracked = m_about && m_about->okHot();
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the press action through this call. The cast matters because the result travels
        // as a void pointer: with two base classes, it has to point at the action part of the
        // object, not at its start.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        // Names other than the press action are ignored, and so is a press that comes after the
        // window has gone.
        if (actionName == pressAction() && m_about)
            AboutAccessible::press(m_about.data(), m_which);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // Only the OK button reports keys; the link gets an empty list.
        if (actionName != pressAction() || m_which == AboutAccessible::ChildLink)
            return {};
        return {QStringLiteral("Return"), QStringLiteral("Escape"), QStringLiteral("O")};
    }

private:
    QPointer<frmAbout> m_about;
    AboutAccessible::Child m_which;
};

QAccessibleInterface *aboutFactory(const QString &className, QObject *object)
{
    // Qt offers each class name in the object's inheritance chain, so a null answer lets it try
    // the next name or another factory. Qt owns the interface returned here.
    if (className == QLatin1String("frmAbout") && object && object->isWidgetType())
        return new AboutAccessible(static_cast<frmAbout *>(object));
    return nullptr;
}

} // namespace

AboutAccessible::AboutAccessible(frmAbout *about)
    : QAccessibleWidget(about, QAccessible::Dialog)
{
    // Registered, so that the cache hands out the same children every time
    // and they go with this interface.
    for (int i = 0; i < ChildCount; ++i)
        m_children[i] = QAccessible::registerAccessibleInterface(new AboutHotArea(about, Child(i)));
}

AboutAccessible::~AboutAccessible()
{
    // The areas were registered by the constructor, so they are deleted by id, which also takes
    // them out of Qt's cache.
    for (QAccessible::Id id : m_children)
        QAccessible::deleteAccessibleInterface(id);
}

void AboutAccessible::install()
{
    // A static local is initialised once, so however often install() is called, the factory is
    // added a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&aboutFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

int AboutAccessible::childCount() const { return ChildCount; }

QAccessibleInterface *AboutAccessible::child(int index) const
{
    if (index < 0 || index >= ChildCount)
        return nullptr;
    return QAccessible::accessibleInterface(m_children[index]);
}

int AboutAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    for (int i = 0; i < ChildCount; ++i) {
        // Comparing pointers is enough because the cache returns the same object for an id each
        // time.
        if (QAccessible::accessibleInterface(m_children[i]) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface *AboutAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < ChildCount; ++i) {
        QAccessibleInterface *area = child(i);
        // The point and the rectangles are both in screen pixels. A point on the dialog but
        // outside both areas gives null.
        if (area && area->rect().contains(x, y))
            return area;
    }
    return nullptr;
}

void AboutAccessible::press(frmAbout *about, Child which)
{
    // Shared by both areas' actions; every value but ChildLink is taken as the OK button.
    if (which == ChildLink)
        about->openMakerWebPage();
    else
        about->accept();
}
