// prueba_editor.h - what the tests of the frame editor's dialogs share: the
// headless main window with the dialog engine, the suite's drive with its
// catalogs, resources and materials, a small job whose beam series name
// steel 0 for every bar kind, and a script of steps run one an idle turn
// of the running dialog (the session recorder's turn).  Header only.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "datmater.h"
#include "dialogos.h"
#include "dxenlace.h"
#include "herram.h"
#include "obra.h"
#include "plat_entrada.h"
#include "popupitm.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "velkconf.h"
#include "velkmsg.h"

// The steps: one at each idle turn of the innermost dialog with no input
// queued.  A script that never ends its dialog is cancelled after 20,000
// turns, so that the test fails instead of hanging.
struct GuionEditor {
    std::vector<std::function<void(qdlog)>> pasos;
    int turnos = 0;
};
inline GuionEditor &guion_editor()
{
    static GuionEditor g;
    return g;
}
inline void turno_editor(qdlog d, const plat_msg_t *, BOOL, BOOL)
{
    GuionEditor &g = guion_editor();
    if (d == nullptr || d != dlg_GetDlogPtr()) return;
    if (++g.turnos > 20000) {
        dlg_TerminaDlog(0);
        return;
    }
    if (g.pasos.empty() || plat_entrada_pendientes() != 0) return;
    auto p = g.pasos.front();
    g.pasos.erase(g.pasos.begin());
    p(d);
}

class PruebaEditor : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    obra_t *obra = nullptr;
    serie_vigas_t series[2] = {};

    void SetUp() override
    {
        unidad.copia_config(VELK_UNIDAD_CONSTRUIDA);
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_planta_abre(&pantalla);
        Internacional.idioma = 1;
        dmater_libera();
        dmater_lee_datmater(1, 1);
        ASSERT_GT(DatMater.numAceros, 0);
        obra = static_cast<obra_t *>(calloc(1, sizeof(obra_t)));
        obra->datosRes.numSeries = DatMater.numSeries;
        obra->datosRes.serie = DatMater.serie;   // the materials' own: not freed here
        for (serie_vigas_t &s : series)
            for (material_t *m : {&s.acero_pos_vigas, &s.acero_neg_vigas, &s.acero_montaje_vigas,
                                  &s.acero_alma_vigas, &s.acero_estr_vigas}) {
                m->tipo = MAT_ACERO;
                m->indice = 0;
                m->serie = DatMater.acero[0].serie;
            }
        obra->datosRes.VigasNormales = {1, &series[0]};
        obra->datosRes.VigasCimentacion = {1, &series[1]};
        guion_editor() = GuionEditor{};
        ses_ganchos_t h = {};
        h.SesionDialogo = turno_editor;
        ses_PonGanchos(&h);
    }
    void TearDown() override
    {
        ses_PonGanchos(nullptr);
        free(obra);
        dmater_libera();
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla);
        msg_selecciona_catalogo(nullptr, -1);
    }

    std::vector<std::function<void(qdlog)>> &pasos() { return guion_editor().pasos; }
    // The one-button warnings shown while f runs (a test run logs them).
    std::string mensajes(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }

    // Diameters of steel 0, and the name and size of one.
    static uint16_t num_diametros() { return DatMater.serie[DatMater.acero[0].serie].numDiams; }
    static double diametro_mm(uint16_t i) { return DatMater.serie[DatMater.acero[0].serie].diam[i].diametro_mm; }

    // What a user does to the items of a running dialog.
    static qitem it(qdlog d, int16_t id) { return dlg_GetItem(d, id); }
    static std::string texto(qdlog d, int16_t id)
    {
        const char *t = dlg_GetTextoItem(it(d, id));
        return t != nullptr ? t : "";
    }
    static void teclea(qdlog d, int16_t id, const char *t)
    {
        qitem i = it(d, id);
        dlg_SetTextoItem(d, i, t);
        i->func(d, i, nullptr);
    }
    static void marca(qdlog d, int16_t id, bool marcada)
    {
        qitem i = it(d, id);
        dlg_MarcaItem(i, marcada ? CIERTO : FALSO);
        i->func(d, i, nullptr);
    }
    static void elige(qdlog d, int16_t id, int16_t n)
    {
        pop_SetSeleccion(d, id, n);
        qitem i = it(d, id);
        i->func(d, i, nullptr);
    }
    static bool oculto(qdlog d, int16_t id) { return (it(d, id)->flags & ITEM_OCULTO) != 0; }
    static bool habilitado(qdlog d, int16_t id) { return dlg_ItemHabilitado(it(d, id)) != FALSO; }
    static bool marcado(qdlog d, int16_t id) { return dlg_ItemMarcado(it(d, id)) != FALSO; }
    static std::string catalogo(uint16_t n)
    {
        const char *t = msg_texto("/USR/VELK/BRALDEN/PORTICO", n);
        return t != nullptr ? t : "";
    }
};
