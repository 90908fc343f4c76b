// guion.h - criteria and option dialogs answered in their tests as a user
// would answer them.
//
// A script is a queue of actions, one a box or dialog, each run at the
// first event of its box or dialog; a dialog acted on then runs with an
// event function that does nothing more, so that a new dialog is told from
// the one before even when it takes the same record.  With the queue empty
// a box or dialog is cancelled.  guion_titulos() holds the title of every
// box and dialog shown, in order.
//
// PruebaGuion: a test's drive with the mode's resources and catalog, a
// window system of its own and every box and criteria dialog answered by
// the script.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../../../job/tests/cajas_obra.h"
#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgpre.h"
#include "ep2menu.h"
#include "prueba_obra.h"

using Accion = std::function<void(qdlog)>;

inline std::deque<Accion> &guion_acciones()
{
    static std::deque<Accion> a;
    return a;
}
inline std::vector<std::string> &guion_titulos()
{
    static std::vector<std::string> t;
    return t;
}
inline int16_t guion_hecha(qdlog, qevt) { return 1; }
inline int16_t guion_responde(qdlog d, qevt)
{
    static int llamadas = 0;
    if (++llamadas > 200000) dlg_TerminaDlog(0);   // nobody answers: cancel
    if (d->func == guion_hecha) return 1;
    dlg_SetFuncDlog(d, guion_hecha);
    guion_titulos().push_back(d->titulo != nullptr ? d->titulo : "");
    if (guion_acciones().empty()) {
        dlg_TerminaDlog(0);
        return 1;
    }
    Accion a = guion_acciones().front();
    guion_acciones().pop_front();
    a(d);
    return 1;
}
inline void guion(std::initializer_list<Accion> a)
{
    guion_acciones().assign(a);
    guion_titulos().clear();
}

inline qitem item_de_tipo(qdlog d, BYTE tipo, int n = 0)
{
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (it->tipo == tipo && n-- == 0) return it;
    return nullptr;
}
// The text typed into an edit item and committed.
inline void teclea(qdlog d, qitem it, const char *texto)
{
    dlg_SetTextoItem(d, it, texto);
    if (it->func != nullptr) it->func(d, it, nullptr);
}

// --- answers ---
// Row k of an options box (no text: row k is item k - 1).
inline Accion fila(int k)
{
    return [k](qdlog d) {
        qitem it = dlg_GetItem(d, static_cast<int16_t>(k - 1));
        it->func(d, it, nullptr);
    };
}
inline Accion cancela() { return [](qdlog) { dlg_TerminaDlog(0); }; }
inline Accion acepta() { return [](qdlog) { dlg_TerminaDlog(1); }; }
inline Accion marca(bool si, bool aceptar = true)
{
    return [=](qdlog d) {
        dlg_MarcaItem(item_de_tipo(d, _CajaChequeo), si ? CIERTO : FALSO);
        dlg_TerminaDlog(aceptar ? 1 : 0);
    };
}
inline Accion valor(const char *texto, bool aceptar = true)
{
    return [=](qdlog d) {
        teclea(d, item_de_tipo(d, _EditText), texto);
        dlg_TerminaDlog(aceptar ? 1 : 0);
    };
}
inline Accion radio(int n)
{
    return [=](qdlog d) {
        dlg_MarcaRadio(d, item_de_tipo(d, _RadioBoton, n));
        dlg_TerminaDlog(1);
    };
}
// A message box: its text kept, the box closed.
inline Accion aviso(std::vector<std::string> *textos)
{
    return [=](qdlog d) {
        const char *t = di_TextoDeItem(dlg_GetItem(d, 1));
        textos->push_back(t != nullptr ? t : "");
        dlg_TerminaDlog(1);
    };
}

class PruebaGuion : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "Q8W",
                              unidad.en("usr/VELK/Q8W"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        ventanas_arranca();
        res_InicRecursos(EP_RECURSOS, 1);
        di_PonObservador(guion_responde, nullptr);
        critdisp_pon_observador(guion_responde);
        dlgpre_pon_observador(guion_responde);
        guion({});
    }
    void TearDown() override
    {
        EXPECT_TRUE(guion_acciones().empty()) << "answers left unused";
        critdisp_pon_observador(nullptr);
        dlgpre_pon_observador(nullptr);
        ventanas_para();
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
};
