// The minimum-moment list of the panel data dialogs as the running dialog
// draws it: the "applies" column shows the installed pictures in place of
// its texts.  Kept apart from the dialog's other tests because the list
// item's records and the floor model's cannot share a unit.
#include "dgdatalv.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "../../tests/cajas_dialogo.h"
#include "listaitm.h"
#include "plat_dibujo.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "prueba_entrada_alveo.h"
#include "prueba_pantalla_planta.h"
#include "textuni.h"
#include "velkconf.h"
#include "velkmsg.h"

namespace {

class ListaMomentos : public ::testing::Test, public EntradaAlveo {
protected:
    pantalla_planta_t pantalla_{};
    internacional_t internacional_{};

    void SetUp() override
    {
        internacional_ = Internacional;
        Internacional.idioma = 1;   // the catalogs the build made
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        prepara_entrada(nullptr);   // cancelled: no floor is marked
    }
    void TearDown() override
    {
        libera_entrada();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        Internacional = internacional_;
    }
};

// All four span kinds in view, a tick on those whose values apply, a cross
// on the others; the cells' own texts stay what a tip or a listing reads.
TEST_F(ListaMomentos, ColumnaDeSiAplicaConSusImagenes)
{
    static std::vector<std::pair<plat_color_t, plat_color_t>> s_pixeles;   // (tick, cross) by line
    static std::vector<int16_t> s_imagenes;
    static std::vector<std::string> s_textos;
    static int16_t s_visibles;
    s_visibles = 0;
    s_pixeles.clear();
    s_imagenes.clear();
    s_textos.clear();
    GuionPrueba guion;
    guion.instala(bucle_GetHWND());
    guion.paso([] {
        qlista l = li_Lista(dlg_GetItem(dlg_GetDlogPtr(), 24));
        if (l == nullptr || l->hceldas == nullptr) return;
        s_visibles = l->nvisibles;
        plat_ventana_actualiza(l->hceldas);
        plat_imagen_t *img = plat_ventana_imagen(l->hceldas);
        for (int16_t lin = 0; lin < 4; lin++) {
            rect16_t r;
            li_RectCelda(l, lin, 1, &r);
            // the tick's pixel (2, 6) and the cross's (2, 2) of the 12 x 12 pictures, 4 and 3 inside the cell
            s_pixeles.push_back({plat_imagen_color(img, r.left + 4 + 2, r.top + 3 + 6),
                                 plat_imagen_color(img, r.left + 4 + 2, r.top + 3 + 2)});
            s_imagenes.push_back(dgdatalv_imagen_celda(lin));
            s_textos.push_back(dgdatalv_celda(lin, 1));
        }
        plat_imagen_libera(img);
    });
    guion.paso([] { dlg_TerminaDlog(0); });
    EXPECT_EQ(dgdatalv_dialogo(&e_), 0);
    guion.quita();
    EXPECT_GE(s_visibles, 4);   // the four span kinds without scrolling
    ASSERT_EQ(s_pixeles.size(), 4u);
    const plat_color_t verde = PLAT_RGB(0, 128, 0), negro = PLAT_RGB(0, 0, 0);
    for (size_t lin = 0; lin < 4; lin++) {
        const bool aplica = lin == 1 || lin == 3;
        EXPECT_EQ(s_imagenes[lin], aplica ? DGDATALV_IMAGEN_APLICA : DGDATALV_IMAGEN_NO_APLICA) << lin;
        EXPECT_EQ(s_pixeles[lin].first == verde, aplica) << lin;
        EXPECT_EQ(s_pixeles[lin].second == negro, !aplica) << lin;
        EXPECT_EQ(s_textos[lin], aplica ? "S\xA1" : "No") << lin;
    }
}

}   // namespace
