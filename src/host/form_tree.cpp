/*
 * Asks the plug-in for its icon, its strip of form pictures and the captions of its forms, and
 * shows them as a tree of two levels. Pictures pass from the plug-in's pixel buffers to Qt images,
 * and from there to the item icons. A form's row below the root is its index in the plug-in's
 * commands, so the items must stay in the order of the loop.
 */
#include "host/form_tree.h"

#include <array>

#include "platform/encoding.h"
#include "platform/resources.h"

namespace {

QImage ToQImage(std::unique_ptr<Image> image) {
    if (!image) return {};
    for (uint32_t& pixel : image->pixels) {
        // Zero is fully transparent in ARGB32.
        if (image->bitsPerPixel == 24 && pixel == kBitmapBackground) pixel = 0;
    }
    const auto* bytes = reinterpret_cast<const uchar*>(image->pixels.data());
    // The QImage only borrows the pixel buffer, which is freed with `image` on return; `copy()`
    // gives it its own.
    return QImage(bytes, image->width, image->height, QImage::Format_ARGB32).copy();
}

QPixmap PictureAt(const QImage& strip, int index) {
    // Pictures are square: in a strip 16 high, index 2 starts at x = 32.
    const int size = strip.height();
    return QPixmap::fromImage(strip.copy(index * size, 0, size, size));
}

}  // namespace

FormTree::FormTree() {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
}

void FormTree::Fill(const Configurator& configurator) {
    const PluginApiTable& api = configurator.Api();
    const QImage icon = ToQImage(std::unique_ptr<Image>(api.ApiLoadSmallIcon()));
    const QImage strip = ToQImage(std::unique_ptr<Image>(api.ApiLoadFormBitmap()));
    PluginInfo plugin{};
    api.ApiGetPluginInfo(&plugin);

    auto* root = new QTreeWidgetItem(this, {QString::fromUtf8(plugin.displayName)});
    root->setIcon(0, QPixmap::fromImage(icon));
    root->setFlags(Qt::ItemIsEnabled);

    int count = 0;
    configurator.Command(ZELK_CMD_GET_FORM_COUNT, 0, &count);
    for (int index = 0; index < count; ++index) {
        std::array<char, kFormCaptionCapacity> caption{};
        FormInfo form{nullptr, caption.data(), 0, 0, 0};
        configurator.Command(ZELK_CMD_GET_FORM_INFO, index, &form);

        QIcon images(PictureAt(strip, form.image));
        images.addPixmap(PictureAt(strip, form.selectedImage), QIcon::Selected);
        auto* item = new QTreeWidgetItem(root, {QString::fromStdString(Cp932ToUtf8(form.caption))});
        item->setIcon(0, images);
    }
    expandAll();
    setCurrentItem(root->child(0));
}

int FormTree::CurrentForm() const {
    return currentIndex().parent().isValid() ? currentIndex().row() : -1;
}
