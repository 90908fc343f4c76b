// Every dialog of the frame editor's share, as the program reads it from
// the resource sets: each static text whole inside its window and each
// button's and box's label inside its control.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dgarmdef.h"
#include "dgarmigu.h"
#include "dgedcel.h"
#include "dgedest.h"
#include "dgedpret.h"
#include "dginfar.h"
#include "opccalc.h"
#include "portdef.h"
#include "barra.h"
#include "prueba_editor.h"
#include "prueba_textos_dialogo.h"

namespace {

// Each dialog gets one scripted step, which records its static texts and labels and then ends it.
// The widths and labels are checked only after the opening call has returned, from the recorded
// copies.
class Legibles : public PruebaEditor {
protected:
    // Runs the dialog that abre opens, looks at it once and cancels it.
    void mira(const char *que, const std::function<void()> &abre)
    {
        SCOPED_TRACE(que);
        std::vector<TextoVisto> estaticos;
        std::vector<EtiquetaVista> etiquetas;
        // Queued before abre runs, since the dialog has to be ended from inside its own call. The
        // results go to vectors of mira, which outlive the dialog.
        pasos().push_back([&](qdlog d) {
            etiquetas = etiquetas_dialogo(d);
            plat_hwnd_t ultima = nullptr;
            plat_imagen_t *img = nullptr;
            estaticos = textos_estaticos(d, [&](plat_hwnd_t h, int32_t x, int32_t y) {
                // The colour is asked for point by point, so the window's image is taken once and
                // kept until another window is asked for.
                if (h != ultima) {
                    plat_imagen_libera(img);
                    img = plat_ventana_imagen(h);
                    ultima = h;
                }
                // A window that gives no image reads as colour 0 at every point.
                return img != nullptr ? plat_imagen_color(img, x, y) : 0u;
            });
            // The callback frees an image only when the window changes, so the last one is still
            // held here.
            plat_imagen_libera(img);
            dlg_TerminaDlog(0);
        });
        abre();
        // With no texts recorded the loop below would pass without checking anything.
        EXPECT_FALSE(estaticos.empty());
        for (const TextoVisto &v : estaticos) EXPECT_LE(v.ancho_texto, v.ancho_ventana) << v.ansi;
        comprueba_etiquetas(etiquetas);
    }
};

TEST_F(Legibles, DialogosDelEditorDePorticos)
{
    array_t *tabla = armdef_crea(obra, 0, FALSO, 0, 0, FALSO, 1200, 5);
    mira("3336 grapa", [&] { armdef_dialogo(tabla, BARRA_ALMA, vig_PIEL_GRAMPO, obra, 0, FALSO, 0, 0, FALSO, 1200, 5, 20); });
    mira("3336 negativas", [&] { armdef_dialogo(tabla, BARRA_NEG, 0, obra, 0, FALSO, 0, 0, FALSO, 1200, 5, 20); });
    armdef_libera(tabla);
    armado_igual_t a = {0, CIERTO, 2, CIERTO, 0, 20, 20, FALSO, FALSO, CIERTO, CIERTO, 0, 0, FALSO, FALSO};
    mira("3337", [&] { armigu_dialogo(&a, BARRA_POS, 0, obra, 0, FALSO, 0, 0, FALSO, 1200, 5, 20); });
    double sep = 0.15;
    uint16_t nc = 1, cc = 1, nr = 0, cr = 0, diam = 0, numero = 2, longitud = 100, familia = 1, tipo = 1;
    mira("3334", [&] { edest_dialogo(&sep, 0.05, 0.30, &nc, &cc, &nr, &cr, &diam, 0, 0, FALSO, obra); });
    mira("3338", [&] { edcel_dialogo(&numero, 1, 1000, CIERTO, &longitud, 5, 5000); });
    // Zeroed, so whatever is not set below stays 0 or null.
    opcVigas_t *opc = static_cast<opcVigas_t *>(calloc(1, sizeof(opcVigas_t)));
    char f1[] = "Familia de vigas 1", t1[] = "Tipo de armado 1";
    tipo_pretensada_t tp = {t1, 0, 0, 0};
    familia_pretensada_t fp = {f1, 0.1, 0.1, 0.1, 0.5, 0, 1, &tp};
    opc->pretensadas.num_familias = 1;
    opc->pretensadas.familia = &fp;
    obra->datosRes.opcVigas = opc;
    mira("3335", [&] { edpret_dialogo(obra, &familia, &tipo); });
    // Detached before the free: obra outlives this body and must not keep a pointer to the
    // released block, whose family and type are locals here.
    obra->datosRes.opcVigas = nullptr;
    free(opc);
    const double v[3] = {1.5, 22.75, 3.25};
    array_t *intervalos = arr_Crear(0, elem_PUNTERO, 0);
    mira("290", [&] { infar_dialogo(v, v, v, v, v, v, intervalos); });
    arr_Destruir(intervalos);
}

}  // namespace
