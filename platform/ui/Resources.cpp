#include "Resources.h"

#include "Cursor.h"

#include <map>
#include <memory>

namespace velmora::ui {

namespace {

// Entries are never freed, so a handle stays valid after its id is registered again.
template <typename Handle>
struct Table {
    std::map<int, Handle*> current;
    std::vector<std::unique_ptr<Handle>> all;

    void put(int id, std::unique_ptr<Handle> handle) {
        current[id] = handle.get();
        all.push_back(std::move(handle));
    }
    const Handle* find(int id) const {
        const auto found = current.find(id);
        return found == current.end() ? nullptr : found->second;
    }
};

Table<Icon>& icons() {
    static Table<Icon> table;
    return table;
}
Table<Picture>& bitmaps() {
    static Table<Picture> table;
    return table;
}
Table<Cursor>& cursors() {
    static Table<Cursor> table;
    return table;
}
Table<DialogTemplate>& templates() {
    static Table<DialogTemplate> table;
    return table;
}

}  // namespace

void registerIcon(int id, ImageData image) { icons().put(id, std::make_unique<Icon>(std::move(image))); }
void registerBitmap(int id, ImageData image) { bitmaps().put(id, std::make_unique<Picture>(std::move(image))); }
void registerCursor(int id, ImageData image, Point hotSpot) {
    cursors().put(id, std::make_unique<Cursor>(std::move(image), hotSpot));
}
void registerDialogTemplate(int id, DialogTemplate dialogTemplate) {
    templates().put(id, std::make_unique<DialogTemplate>(std::move(dialogTemplate)));
}

const Icon* loadIcon(int id) { return icons().find(id); }
const Picture* loadBitmap(int id) { return bitmaps().find(id); }
const Cursor* loadCursor(int resourceId) { return cursors().find(resourceId); }
const DialogTemplate* findDialogTemplate(int id) { return templates().find(id); }

}  // namespace velmora::ui
