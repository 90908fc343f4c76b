// TRABEX's general data (row 3 of the column-entry mode) on the example job
// driven by a recorded session: the masonry-wall button (75) opens its
// dialog, cancelled, which changes nothing; the steel types (44, dialog
// 4114) switched to the foundation tab, where the top-bar slot of the
// foundation beams gets another steel, and back to the normal tab.  The job
// saved on leaving the mode holds the new steel in its foundation beam
// series only; the masonry-wall options are as they were.  Headless and on
// X11.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dgdatgen.h"
#include "fobra.h"
#include "obra.h"
#include "opmurfab.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

struct Estado {
    std::vector<int> normales, cimentacion;   // the five steels of series 0 of each kind
    std::vector<double> muros;                // the masonry-wall options
};

std::vector<int> cinco(const serie_vigas_t &s)
{
    return {s.acero_neg_vigas.indice, s.acero_pos_vigas.indice, s.acero_montaje_vigas.indice,
            s.acero_alma_vigas.indice, s.acero_estr_vigas.indice};
}

class TrabexTiposAceroCimentacion : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    Estado lee()
    {
        Estado e;
        con_obra_ejemplo([&](const obra_t &o) {
            e.normales = cinco(o.datosRes.VigasNormales.serie[0]);
            e.cimentacion = cinco(o.datosRes.VigasCimentacion.serie[0]);
            if (const opcMurFab_t *m = o.datosRes.opcMurFab)
                e.muros = {m->modulo_elasticidad, m->coef_poisson, m->peso_especifico, m->tension_calculo};
        });
        return e;
    }
};

TEST_P(TrabexTiposAceroCimentacion, LaPestanaDeCimentacionCambiaSoloSusVigas)
{
    VENTANAS_DE_SESION(GetParam());
    const Estado antes = lee();
    ASSERT_EQ(antes.cimentacion.size(), 5u);
    ASSERT_EQ(antes.muros.size(), 4u);
    const int nuevo = antes.cimentacion[0] == 0 ? 1 : 0;
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726).clic_item(DGDATGEN_DIALOGO, 75).clic_cancelar(-1);   // the masonry options
    g.clic_item(DGDATGEN_DIALOGO, 44);
    g.elige_popup(4114, 3, 1).clic_item(4114, 13).elige_popup(4114, 1, nuevo).elige_popup(4114, 3, 0);
    g.clic_aceptar(4114).clic_aceptar(DGDATGEN_DIALOGO);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string &m = r.ficheros[MENSAJES];
    EXPECT_EQ(m.find("no disponible"), std::string::npos) << m;   // the masonry button opens its dialog
    const Estado despues = lee();
    ASSERT_EQ(despues.cimentacion.size(), 5u);
    EXPECT_EQ(despues.cimentacion[0], nuevo);
    EXPECT_EQ(despues.normales, antes.normales);
    EXPECT_EQ(despues.muros, antes.muros);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexTiposAceroCimentacion, ::testing::Values("headless", "x11"));

}  // namespace
