/*
 * Declares a QDialog that holds the design structure dialog's widgets over DesignDialog. These
 * widgets are a tab widget of pages, three sets of four size radio buttons, a gate check box with
 * a group of three gate buttons, and two group boxes of four address-input buttons each. The
 * accessors hand out the raw widget pointers so other code can reach single widgets.
 */
#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QTabWidget;

namespace platform::qt {
class QtUi;
}

namespace velkarn {
class DesignDialog;
}

namespace velkarn::ui {

// The design structure dialog's widgets over DesignDialog. Every event goes to the
// logic, then Sync() shows the logic's state.
class DesignDialogView : public QDialog {
  Q_OBJECT

 public:
  DesignDialogView(DesignDialog& dialog, QWidget* mainWindow);

  // Makes the window that the logic shows modally and closes.
  void Register(platform::qt::QtUi& ui);
  void Sync();

  QTabWidget* Pages() const { return pages_; }
  // The item must be 0 to 3, because std::array's operator[] does not check it. The same rule
  // holds for DmuxSize, TreeSize, MdMux and MdDmux.
  QRadioButton* MuxSize(int item) const { return radioMuxSize_[item]; }
  QRadioButton* DmuxSize(int item) const { return radioDmux_[item]; }
  QRadioButton* TreeSize(int item) const { return radioMuxMT_[item]; }
  QCheckBox* CheckBoxGates() const { return checkBoxGates_; }
  QGroupBox* RadioGates() const { return radioGates_; }
  // The item must be 0 to 2, because gateItems_ holds three buttons.
  QRadioButton* Gate(int item) const { return gateItems_[item]; }
  // Index = address inputs - 1: "2", "4", "8", "16".
  QRadioButton* MdMux(int index) const { return mdMux_[index]; }
  QRadioButton* MdDmux(int index) const { return mdDmux_[index]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  QWidget* BuildMuxPage();
  QWidget* SizePage(const char* title, std::array<QRadioButton*, 4>& items,
                    const std::function<void(int)>& choose);
  QWidget* BuildMdPage();
  void Run(const std::function<void()>& handler);

  // This is a reference, so the DesignDialog must outlive the view.
  DesignDialog& dialog_;
  QTabWidget* pages_ = nullptr;
  // MuxSize reads radioMuxSize_, DmuxSize reads radioDmux_ and TreeSize reads radioMuxMT_.
  std::array<QRadioButton*, 4> radioMuxSize_{}, radioDmux_{}, radioMuxMT_{};
  QCheckBox* checkBoxGates_ = nullptr;
  QGroupBox* radioGates_ = nullptr;
  std::array<QRadioButton*, 3> gateItems_{};
  QGroupBox* groupBoxMuxMD_ = nullptr;
  QGroupBox* groupBoxDmuxMD_ = nullptr;
  std::array<QRadioButton*, 4> mdMux_{}, mdDmux_{};
  bool syncing_ = false;
};

}  // namespace velkarn::ui
