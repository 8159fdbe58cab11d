// Tform_exibe_erro: the warnings report window.
#include "config/janelas/FormExibeErro.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sondex {

Tform_exibe_erro::Tform_exibe_erro(QWidget* owner) : QDialog(owner) {
  setObjectName("form_exibe_erro");
  setWindowTitle(QString::fromUtf8("Relatório de Advertências"));
  // A window of its own (its own taskbar button), on top, with only the system menu.
  setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  tvErros_ = new QTreeWidget(this);
  tvErros_->setObjectName("tvErros");
  tvErros_->setIndentation(19);
  tvErros_->setIconSize(QSize(32, 32));
  tvErros_->header()->hide();
  layout->addWidget(tvErros_, 1);
  auto* rodape = new QHBoxLayout;
  btnExportar_ = new QPushButton(QString::fromUtf8("Exportar"), this);
  btnExportar_->setObjectName("btnExportar");
  btnExportar_->setVisible(false);
  auto* ok = new QPushButton(QString::fromUtf8("&OK"), this);
  ok->setObjectName("BitBtn2");
  rodape->addWidget(btnExportar_);
  rodape->addStretch();
  rodape->addWidget(ok);
  layout->addLayout(rodape);
  connect(ok, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(btnExportar_, &QPushButton::clicked, this, [this] { btnExportarClick(); });
  setFixedSize(480, 360);
}

void Tform_exibe_erro::BitBtn2Click() {
  close();
}

void Tform_exibe_erro::btnExportarClick() {
  // Nothing is exported: no part of the program fills the tree.
}

} // namespace sondex
