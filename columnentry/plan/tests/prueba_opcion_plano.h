// prueba_opcion_plano.h - the plan options of the column-entry mode run
// in a test: a job of two groups on a screen of a known scale (some 50
// pixels a metre), the mode's resources and catalog open, the pointer of
// each event set by the test (always in the drawing zone), and the dialogs
// and boxes answered by a list of steps, one a dialog at its first event
// (a dialog with no step left is cancelled).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "entestad.h"
#include "ep2menu.h"
#include "escalas.h"
#include "obra.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "velkmsg.h"

namespace {

// What the test does at the events of the dialogs and boxes: one step a
// dialog, run at its first event.
std::vector<std::function<void(qdlog)>> s_pasos;
std::vector<std::string> s_titulos;
qdlog s_ultimo = nullptr;
int s_eventos = 0;
int16_t observador(qdlog d, qevt)
{
    if (++s_eventos > 20000) dlg_TerminaDlog(0);   // a dialog nobody answers
    if (d == s_ultimo) return 1;
    s_ultimo = d;
    s_titulos.push_back(d->titulo != NULL ? d->titulo : "");
    if (s_pasos.empty()) {
        dlg_TerminaDlog(0);
        return 1;
    }
    auto paso = s_pasos.front();
    s_pasos.erase(s_pasos.begin());
    paso(d);
    return 1;
}

punto_t s_punto = {0, 0};
int16_t zona() { return ENTE_ZONA_DIBUJO; }
void punto(punto_t *p) { *p = s_punto; }

// Steps.
inline std::function<void(qdlog)> termina(int16_t r)
{
    return [r](qdlog) { dlg_TerminaDlog(r); };
}
inline std::function<void(qdlog)> pulsa(int16_t id)
{
    return [id](qdlog d) { dlg_PulsaBoton(d, id, NULL); };
}
// The name box: the text typed and accepted.
inline std::function<void(qdlog)> nombre(const char *t)
{
    return [t](qdlog d) {
        dlg_SetTextoItem(d, dlg_GetItem(d, 2), t);
        dlg_TerminaDlog(1);
    };
}
// A button of a box of three (items 2, 3, 4 after the icon and the text).
inline std::function<void(qdlog)> boton(int k)
{
    return [k](qdlog d) {
        if (k == 0) dlg_TerminaDlog(1);
        else if (k == 2) dlg_TerminaDlog(0);
        else dlg_PulsaBoton(d, (int16_t)(2 + k), NULL);
    };
}

// The fixture; opciones_observan(f) hands the dialog observer to the
// option modules under test.
class PruebaOpcionPlano : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, CIERTO);
        prueba_grupo_de_plantas(&o, 1);
        prueba_grupo_de_plantas(&o, 1);
        pantalla_planta_abre(&pantalla_);
        const punto_t a{-1, -1}, b{19, 14};
        esc_CambiaVentanaPantalla(&a, &b);
        res_InicRecursos(EP_RECURSOS, 1);
        ente_shell_t sh = {};
        sh.zona_pulsacion = zona;
        sh.punto_pulsacion = punto;
        ente_registra(&sh);
        s_pasos.clear();
        s_titulos.clear();
        s_ultimo = nullptr;
        s_eventos = 0;
        di_PonObservador(observador, nullptr);
    }
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        ente_reinicia();
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_planta_cierra(&pantalla_);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    obra_t o{};
    pantalla_planta_t pantalla_{};
};

}  // namespace
