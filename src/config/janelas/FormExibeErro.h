// Tform_exibe_erro: the warnings report window, a tree of warnings with OK (and a hidden
// export button). Nothing in the program fills it yet.
#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace sondex {

class Tform_exibe_erro final : public QDialog {
public:
  // The window is released when it is closed.
  explicit Tform_exibe_erro(QWidget* owner = nullptr);

  void BitBtn2Click();
  void btnExportarClick();

  QTreeWidget* tvErros() const { return tvErros_; }

private:
  QTreeWidget* tvErros_ = nullptr;
  QPushButton* btnExportar_ = nullptr;
};

} // namespace sondex
