#include "screens/frmMovimentos.h"

#include "app/BrelvoFuncoes.h"
#include "app/Erro.h"
#include "app/Globais.h"
#include "platform/Plataforma.h"
#include "settings/Configuracao.h"

#include <QLabel>
#include <QVBoxLayout>

frmMovimentos::frmMovimentos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMovimentos"));
    auto* layout = new QVBoxLayout(this);
    auto* aviso = new QLabel(this);
    aviso->setObjectName(QStringLiteral("lblBanco"));
    layout->addWidget(aviso);
    resize(1000, 640);
}

void frmMovimentos::Form_Load() {
    try {
        TituloSistema = QStringLiteral("Brelvo");
        setWindowTitle(TituloSistema);
        Define_Pastas();
        Pega_Opcoes_Configuracao();
        m_bancoAberto = Localiza_BancoDados();
        findChild<QLabel*>(QStringLiteral("lblBanco"))
            ->setText(m_bancoAberto ? CaminhoBanco : QStringLiteral("Nenhum banco de dados aberto."));
    } catch (const Erro& e) {
        Mensagem(QStringLiteral("Erro: ") + e.descricao(), TituloSistema);
    }
}
