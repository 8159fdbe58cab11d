// The warnings report window: its layout and its release when closed.
#include "config/janelas/FormExibeErro.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace sondex::testing {
namespace {

// Each pass opens a new heap window and checks that it is deleted after closing, first through the
// OK button, then through close() as the system menu would.
TEST(ExibeErroTest, ClosingReleasesTheWindow) {
  for (const bool pelaCaixaDeSistema : {false, true}) {
    SCOPED_TRACE(pelaCaixaDeSistema ? "system menu" : "&OK");
    auto* janela = new Tform_exibe_erro();
    // QPointer turns null when the window is destroyed, so the release can be checked without
    // touching a freed pointer.
    const QPointer<Tform_exibe_erro> vigia(janela);
    janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela));
    EXPECT_EQ(janela->windowTitle(), QString::fromUtf8("Relatório de Advertências"));
    EXPECT_TRUE(janela->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(janela->tvErros()->indentation(), 19);
    auto* exportar = janela->findChild<QPushButton*>("btnExportar");
    ASSERT_NE(exportar, nullptr);
    EXPECT_FALSE(exportar->isVisible());
    if (pelaCaixaDeSistema) {
      janela->close();
    } else {
      QTest::mouseClick(janela->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    }
    // The deletion after close waits as a deferred-delete event; flushing those events here lets
    // it happen before the null check without running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigia.isNull());
  }
}

} // namespace
} // namespace sondex::testing
