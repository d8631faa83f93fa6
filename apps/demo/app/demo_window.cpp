/*
 * Builds the demo's phone-sized window as a stacked layout with two pages: page 0 holds the
 * profile list under a settings menu, and page 1 holds the screen of the opened profile. A
 * DemoBackend, made from the environment, settings and catalog, opens each profile into a
 * DemoShowing. The window places that showing's view on the screen page and attaches a
 * SwipeDownToClose to it. Closing detaches the view and returns to page 0. Changing a setting
 * closes any open profile, replaces the backend and refills the list. Decisions made on a screen
 * come back through listener_ and are logged before the profile closes on a later turn of the
 * event loop.
 */
#include "demo/app/demo_window.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <QActionGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStackedLayout>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "views/qt/brand_font.h"

namespace zeruv {

namespace {

// One menu entry: `title` is what the menu shows, and `value` is what goes into DemoSettings.
struct Choice {
    const char* title;
    const char* value;
};

constexpr Choice languages[] = {{"English", "en_US"}, {"العربية", "ar"},    {"বাংলা", "bn"},
                                {"Deutsch", "de_DE"}, {"Español", "es_ES"}, {"Français", "fr_FR"}};
constexpr Choice timeZones[] = {
    {"UTC", "Etc/UTC"}, {"Berlin", "Europe/Berlin"}, {"New York", "America/New_York"}, {"Tokyo", "Asia/Tokyo"}};
// These values are parsed with std::stod both to tick the current entry and to set textScale. They
// run from 0.8 to 2, the same bounds as minimumTextScale and maximumTextScale.
constexpr Choice textSizes[] = {
    {"Small", "0.8"}, {"Default", "1"}, {"Large", "1.3"}, {"Larger", "1.6"}, {"Largest", "2"}};

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

// The profile's first photo, small, for the list.
QIcon thumbnail(const DemoProfile& profile)
{
    // Takes the first image asset whose URL loads as a local file. An asset whose URL is not a
    // local file or does not load gives a null pixmap, so the loop tries the next one. With none,
    // the icon is empty. The 96 by 128 scale fills twice the list's 48 by 64 icon box.
    for (const auto& asset : profile.user.sortedMediaAssets) {
        if (asset.kind != MediaAsset::Kind::image) continue;
        const QPixmap photo(QUrl(qt(asset.url.text())).toLocalFile());
        if (!photo.isNull())
            return QIcon(photo.scaled(96, 128, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    }
    return {};
}

QString listTitle(const DemoProfile& profile)
{
    // Uses the user's first name, or the fixture's name when there is none. The job goes on a
    // second line only when both info and its job are present.
    QString title = qt(profile.user.firstName.value_or(profile.name));
    if (profile.info && profile.info->job) title += QStringLiteral("\n") + qt(*profile.info->job);
    return title;
}

} // namespace

DemoWindow::DemoWindow(DemoEnvironment environment, DemoSettings settings, DemoCatalog catalog, bool silent)
    : environment_(std::move(environment)), catalog_(std::move(catalog)), silent_(silent),
      settings_(std::move(settings)),
      listener_(std::make_shared<ScreenListener>([this](std::string_view decision) { decide(decision); }))
{
    setWindowTitle(QStringLiteral("Profile detail demo"));
    resize(phoneSize);
    // Made the same way in applySettings whenever a setting changes.
    backend_ = std::make_unique<DemoBackend>(makeDemoHost(environment_, settings_, catalog_, *this, silent_),
                                             environment_.recordsDelay);
    pages_ = new QStackedLayout(this);
    // The list must be page 0 and the screen page index 1, because closeProfile returns to the
    // list with setCurrentIndex(0).
    pages_->addWidget(makeListPage());
    screenPage_ = new QWidget;
    screenPage_->setLayout(new QVBoxLayout);
    screenPage_->layout()->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(screenPage_);
    // The same problems are also listed in red under the list by makeListPage.
    for (const auto& problem : catalog_.problems) std::fprintf(stderr, "demo: %s\n", describe(problem).c_str());
}

DemoWindow::~DemoWindow()
{
    // Closes while the window's child widgets still exist, so the swipe watcher goes first and the
    // view is detached from screenPage_ before QWidget's own teardown.
    closeProfile();
}

QWidget* DemoWindow::makeListPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Profiles"));
    title->setFont(brandFont({28, FontWeight::bold}));
    header->addWidget(title, 1);

    auto* settingsButton = new QToolButton;
    settingsButton->setText(QStringLiteral("Settings"));
    settingsButton->setAccessibleName(QStringLiteral("Settings"));
    settingsButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(settingsButton);
    // Builds one submenu whose actions sit in a QActionGroup, so only one of them is checked.
    // `current` ticks the entry matching settings_ at build time. `apply` edits a copy of
    // settings_ so that applySettings can compare it with the settings in use.
    const auto addChoices = [&](const QString& name, const auto& choices, auto current, auto apply) {
        auto* submenu = menu->addMenu(name);
        auto* group = new QActionGroup(submenu);
        for (const auto& choice : choices) {
            auto* action = submenu->addAction(QString::fromUtf8(choice.title));
            action->setCheckable(true);
            action->setChecked(current(choice.value));
            group->addAction(action);
            connect(action, &QAction::triggered, this, [this, apply, value = std::string(choice.value)] {
                auto changed = settings_;
                apply(changed, value);
                applySettings(changed);
            });
        }
    };
    addChoices(
        QStringLiteral("Language"), languages, [this](const char* v) { return settings_.locale == v; },
        [](DemoSettings& s, const std::string& v) { s.locale = v; });
    addChoices(
        QStringLiteral("Time zone"), timeZones, [this](const char* v) { return settings_.timeZone == v; },
        [](DemoSettings& s, const std::string& v) { s.timeZone = v; });
    // The scale is compared exactly with each parsed value, so a scale such as 1.1 that is not in
    // the list leaves no entry checked.
    addChoices(
        QStringLiteral("Text size"), textSizes, [this](const char* v) { return settings_.textScale == std::stod(v); },
        [](DemoSettings& s, const std::string& v) { s.textScale = std::stod(v); });
    auto* motion = menu->addAction(QStringLiteral("Reduce motion"));
    motion->setCheckable(true);
    motion->setChecked(settings_.reducesMotion);
    // Connected after setChecked, so setting the starting state does not call applySettings.
    connect(motion, &QAction::toggled, this, [this](bool reduce) {
        auto changed = settings_;
        changed.reducesMotion = reduce;
        applySettings(changed);
    });
    settingsButton->setMenu(menu);
    header->addWidget(settingsButton);
    column->addLayout(header);

    list_ = new QListWidget;
    list_->setAccessibleName(QStringLiteral("Profiles"));
    list_->setIconSize({48, 64});
    list_->setSpacing(4);
    // Activating an item opens it by the fixture name that fillList stores under Qt::UserRole.
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openProfile(item->data(Qt::UserRole).toString().toStdString()); });
    column->addWidget(list_, 1);
    fillList();

    if (!catalog_.problems.empty()) {
        QStringList lines;
        for (const auto& problem : catalog_.problems) lines << qt(describe(problem));
        auto* problems = new QLabel(QStringLiteral("Left out:\n") + lines.join(QLatin1Char('\n')));
        problems->setWordWrap(true);
        problems->setStyleSheet(QStringLiteral("color: #B3261E;"));
        problems->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(problems);
    }
    return page;
}

// Rebuilds every item from the catalog. The first row is selected so that keyboard activation has
// a target.
void DemoWindow::fillList()
{
    list_->clear();
    for (const auto& profile : catalog_.profiles) {
        auto* item = new QListWidgetItem(thumbnail(profile), listTitle(profile), list_);
        item->setData(Qt::UserRole, qt(profile.name));
    }
    if (list_->count() > 0) list_->setCurrentRow(0);
}

bool DemoWindow::openProfile(const std::string& name)
{
    // Matches either the fixture's name or the user's id, and the first profile in catalog order
    // wins.
    const auto found =
        std::find_if(catalog_.profiles.begin(), catalog_.profiles.end(),
                     [&](const DemoProfile& profile) { return profile.name == name || profile.user.userID == name; });
    if (found == catalog_.profiles.end()) return false;
    // Only one profile is shown at a time, so the old view and its swipe watcher are removed
    // before the new ones are made.
    closeProfile();
    showing_ = backend_->open(*found, demoScreenConfig(), listener_);
    screenPage_->layout()->addWidget(&showing_->screen.view());
    pages_->setCurrentWidget(screenPage_);
    // Made after the view is in place. A swipe closes the profile the same way Esc does.
    swipeDown_ = std::make_unique<SwipeDownToClose>(showing_->screen.view(), [this] { closeProfile(); });
    showing_->screen.view().setFocus();
    return true;
}

void DemoWindow::closeProfile()
{
    // Does nothing when no profile is shown, so the destructor and repeated closes are harmless.
    if (!showing_) return;
    // The watcher is reset first, so it stops looking at the view before that view is taken down.
    swipeDown_.reset();
    auto& view = showing_->screen.view();
    view.hide();
    // The view is hidden and detached from screenPage_ before showing_ is released, so the page
    // keeps no child that belongs to the released showing.
    view.setParent(nullptr);
    showing_.reset();
    pages_->setCurrentIndex(0);
    list_->setFocus();
}

void DemoWindow::applySettings(const DemoSettings& settings)
{
    // Choosing the entry that is already checked changes nothing and keeps any open profile.
    if (settings == settings_) return;
    // The open screen came from the old backend, so it is closed before that backend is replaced.
    closeProfile();
    settings_ = settings;
    backend_ = std::make_unique<DemoBackend>(makeDemoHost(environment_, settings_, catalog_, *this, silent_),
                                             environment_.recordsDelay);
    fillList();
}

void DemoWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes only while a profile is shown. Otherwise it goes to QWidget's default handling.
    if (event->key() == Qt::Key_Escape && showing_) {
        closeProfile();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DemoWindow::decide(std::string_view decision)
{
    // Every decision is logged, for example "demo: like", and every one of them returns to the
    // list.
    std::fprintf(stderr, "demo: %.*s\n", static_cast<int>(decision.size()), decision.data());
    // The screen that told us is still on the stack; it goes after its call returns.
    QMetaObject::invokeMethod(
        this, [this] { closeProfile(); }, Qt::QueuedConnection);
}

} // namespace zeruv
