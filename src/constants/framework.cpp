#include "constants/framework.h"

namespace kv {

const std::wstring kMessageFilterRegistrationError = L"Ошибка регистрации фильтра сообщений COM Server: ";
const std::wstring kOpenGlInitError = L"Ошибка инициализации OpenGL!";
const std::wstring kGraphUpdateUnknownError = L"Неизвестная ошибка обновления графика!";
const std::wstring kModeUndefinedMessage = L"Режим не определен";

const PlaneRect kDefaultViewRect{0.0f, 480.0f, 2560.0f, 0.0f};
const PlanePoint kDefaultCanvasSize{640.0f, 480.0f};
const PlanePoint kPlanePointA{0.5f, 0.8f};
const PlanePoint kPlanePointB{1.3f, 0.8f};

} // namespace kv
