#include "plugins/crossview/terrain/digital_model_controller.h"

#include "model/host/ikelvora_controller.h"

#include <QStandardItemModel>

namespace kv {

const std::wstring kNoModelText = L"Модель не задана";

DigitalModelController::DigitalModelController(const KV_Modes& mode, DigitalModelOwner* owner,
                                               IKelvoraController* controller)
    : project_(controller ? controller->getProject() : nullptr),
      settings_(controller ? controller->getSettings() : nullptr), controller_(controller), owner_(owner),
      mode_(mode), levelModel_(std::make_unique<QStandardItemModel>()), fileName_(kNoModelText),
      self_(std::make_shared<DigitalModelController*>(this))
{}

DigitalModelController::~DigitalModelController() = default;

void DigitalModelController::setCanvas(QOpenGLWidget* canvas)
{
    canvas_ = canvas;
}
void DigitalModelController::setFileLabel(QLabel* label)
{
    fileLabel_ = label;
}
void DigitalModelController::setModelFileName(const std::wstring& path)
{
    fileName_ = path;
}
std::wstring DigitalModelController::getModelFilePath() const
{
    return {};
}
std::wstring DigitalModelController::getModelName() const
{
    return {};
}
bool DigitalModelController::openModelFile()
{
    return false;
}
void DigitalModelController::chooseModelFile(const std::wstring&) {}
bool DigitalModelController::hasChosenLevels() const
{
    return false;
}
void DigitalModelController::loadModel() {}
void DigitalModelController::selectLayerByIndex(const QModelIndex&) {}
void DigitalModelController::applyModel() {}
void DigitalModelController::abortLoading() {}
QStandardItemModel* DigitalModelController::refillLayerModel()
{
    return levelModel_.get();
}
std::vector<std::wstring> DigitalModelController::tickedLevels() const
{
    return {};
}
PlaneRect DigitalModelController::calcModelExtents(bool)
{
    return {};
}
PlaneRect DigitalModelController::calcEntitiesRect(const GLObjectList&)
{
    return {};
}
void DigitalModelController::drawModel(const ViewCanvasController&) {}
void DigitalModelController::drawOverlay(const ViewCanvasController&) {}
void DigitalModelController::releaseDisplayLists() {}
void DigitalModelController::mouseMoveEvent(QMouseEvent*, const PlanePoint&, const int&) {}
void DigitalModelController::mousePressEvent(QMouseEvent*) {}
Id DigitalModelController::getPickedId()
{
    return {};
}
Id DigitalModelController::findRecordId(const Id&) const
{
    return {};
}
void DigitalModelController::forgetHoveredView()
{
    hoveredView_ = nullptr;
}

SwapDigitModelCommand::SwapDigitModelCommand(std::weak_ptr<DigitalModelController*> terrain,
                                             IDBProject* project, Model oldModel, Model newModel)
    : terrain_(std::move(terrain)), project_(project), old_(std::move(oldModel)), new_(std::move(newModel))
{}

void SwapDigitModelCommand::redo() {}
void SwapDigitModelCommand::undo() {}

} // namespace kv
