#pragma once

#include <QWidget>

// The program's main window, the movements screen. Its start-up prepares everything the
// running program needs.
class frmMovimentos : public QWidget {
    Q_OBJECT
public:
    explicit frmMovimentos(QWidget* parent = nullptr);

    // The screen's load: runs the start-up sequence once, under one failure handler.
    void Form_Load();
    bool bancoAberto() const { return m_bancoAberto; }

private:
    bool m_bancoAberto = false;
};
