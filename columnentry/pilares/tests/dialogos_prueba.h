// dialogos_prueba.h - what the column dialogs' tests share: the headless
// screen with its scales and the column-entry resource set, opened before
// each test and put back after it, and the script of steps a dialog's event
// watcher runs (one step an event, each step handed the running dialog).
//
// pantalla_dialogos_abre(unidad, &pantalla) makes the test's drive the
// VELKTEST drive with the plot fonts in it (the drawings measure their
// texts), leaves no catalogue selected, opens the headless main window with
// the plan's screen scales (the scaled drawing items need them) and starts
// ENTPIL2; pantalla_dialogos_cierra(&pantalla) closes them all, the glyph
// files too (they lie on the test's drive).
//
// The script: guion_prueba() is the one record (a test that watches two
// dialogs keeps a guion_prueba_t of its own for the second, its watcher
// calling corre); guion_reinicia(anidados)
// empties it before a test.  With anidados FALSE the events of a dialog a
// step opens (a box, a chooser) reach none of the steps; with TRUE they take
// the next steps, so that a step can answer the chooser it opened.  Past
// 20,000 events the running dialog is ended (a script that never ends its
// dialog fails instead of hanging).  Header only.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dgedpil.h"
#include "dialogos.h"
#include "escalas.h"
#include "mui.h"
#include "vplan.h"
#include "zonas.h"
#include "popupitm.h"
#include "genusfon.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "velkmsg.h"

template <class Unidad>
inline void pantalla_dialogos_abre(Unidad &unidad, pantalla_planta_t *pantalla)
{
    unidad.pon("VELKTEST", "1");
    prueba_instala_fuentes(unidad.actual());
    msg_selecciona_catalogo(nullptr, -1);
    pantalla_planta_abre(pantalla);
    res_InicRecursos(DGEDPIL_RECURSOS, 1);
}

inline void pantalla_dialogos_cierra(pantalla_planta_t *pantalla)
{
    res_ReiniciaModulo();
    pantalla_planta_cierra(pantalla);
    gen_Termina();
}

struct guion_prueba_t {
    std::vector<std::function<void(qdlog)>> pasos;
    int eventos = 0;
    bool en_paso = false;
    bool anidados = false;
    // One event of the dialog d: its next step run.
    int16_t corre(qdlog d)
    {
        if (en_paso && !anidados) return 1;
        if (++eventos > 20000) dlg_TerminaDlog(0);
        if (!pasos.empty()) {
            auto paso = pasos.front();
            pasos.erase(pasos.begin());
            en_paso = true;
            paso(d);
            en_paso = false;
        }
        return 1;
    }
};

inline guion_prueba_t &guion_prueba(void)
{
    static guion_prueba_t g;
    return g;
}

inline void guion_reinicia(bool anidados = false)
{
    guion_prueba_t &g = guion_prueba();
    g.pasos.clear();
    g.eventos = 0;
    g.en_paso = false;
    g.anidados = anidados;
}

// The dialogs' event watcher: runs the next step of the script.
inline int16_t guion_observador(qdlog d, qevt) { return guion_prueba().corre(d); }

// What a user does with an item, and what the test reads of it.
inline std::string teclea(qdlog d, int16_t id, const char *texto)
{
    qitem it = dlg_GetItem(d, id);
    dlg_SetTextoItem(d, it, texto);
    it->func(d, it, NULL);
    return dlg_GetTextoItem(it);
}
inline void elige(qdlog d, int16_t id, int16_t entrada)
{
    pop_SetSeleccion(d, id, entrada);
    qitem it = dlg_GetItem(d, id);
    it->func(d, it, NULL);
}
inline bool oculto(qdlog d, int16_t id) { return (dlg_GetItem(d, id)->flags & ITEM_OCULTO) != 0; }
inline std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }

// The window pixel of the world point (x, y) in the dialog's plan item id,
// at the item's own scale.
inline std::pair<int, int> plano_en_pixels(qdlog d, int16_t id, double x, double y)
{
    mui_t *ui = mui_Busca(dlg_GetItem(d, id));
    mui_estado_t g;
    mui_ActivaEscala(ui, &g);
    e0_PuntoAPixels(&x, &y);
    mui_RestauraEscala(vplan_salida_pantalla_actual(), &g);
    return {(int)std::lround(x), (int)(d_YSIZE() - 1 - std::lround(y))};
}
// A mouse event there: boton '1' a click, '2' the second button, 0 a move.
inline void raton_en_plano(qdlog d, int16_t id, double x, double y, char boton)
{
    qitem it = dlg_GetItem(d, id);
    ASSERT_NE(mui_Busca(it), nullptr);
    const std::pair<int, int> p = plano_en_pixels(d, id, x, y);
    evento_t e{};
    e.posicion = uint32_t(uint16_t(p.first)) | (uint32_t(uint16_t(p.second)) << 16);
    e.boton = boton;
    e.tipo = _EVT_MOUSE;
    it->func(d, it, &e);
}
