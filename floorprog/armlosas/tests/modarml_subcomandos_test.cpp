// Tests of the slab reinforcement modification's chooser: the buttons it
// enables by the slab files, the punching file and the filled slots; the
// family chosen and the view brought in line (redrawn only when it
// changes, the view as found put back at the end); the punching view of
// sub-command 11; a cancel at the first event.
#include <gtest/gtest.h>

#include <vector>

#include "prueba_modificacion.h"
#include "velkdir.h"

namespace {

class Subcomandos : public PruebaModificacion {};

// Which of the buttons 4 to 14 the chooser offers, read while it runs; it
// is then cancelled.
std::vector<bool> botones_ofrecidos(int ficherosLosas, planta_uni_t *pl)
{
    std::vector<bool> r;
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    guion.paso([&] {
        for (int16_t i = 4; i <= 14; i++) r.push_back(dlg_ItemHabilitado(dlg_GetItem(dlg_GetDlogPtr(), i)));
        dlg_TerminaDlog(0);
    });
    mal_dialogo_subcomandos(ficherosLosas, pl);
    return r;
}

TEST_F(Subcomandos, BotonesSegunFicherosYRanuras)
{
    mal_inicia_subcomandos();
    for (const bool punzonamiento : {false, true}) {
        if (punzonamiento) {
            vdir_crea_directorios_de_fichero("/OBRAS/PRUEBA.RES/X");
            UnidadPrueba::escribe(unidad.en("OBRAS/PRUEBA.RES/PRUEBA.PUL"), "pul");
        }
        for (const int ficheros : {0, 1}) {
            const std::vector<bool> r = botones_ofrecidos(ficheros, pl_);
            ASSERT_EQ(r.size(), 11u);
            for (int n = 1; n <= 11; n++) {
                bool esperado = n <= 8 ? ficheros > 0 : true;
                if (n == 11) esperado = esperado && punzonamiento;
                esperado = esperado && mal_hay_subcomando(n);   // an empty slot stays disabled
                EXPECT_EQ(r[n - 1], esperado) << "sub-command " << n << " files " << ficheros << " punching "
                                              << punzonamiento;
            }
            EXPECT_EQ(mal_subcomando, 0);
            EXPECT_EQ(mal_vista_guardada, nullptr);
        }
    }
    // the bars and the hooks are this program's
    EXPECT_TRUE(mal_hay_subcomando(1));
    EXPECT_TRUE(mal_hay_subcomando(8));
}

// The family chosen in the chooser becomes the view; the view found is put
// back at the end.  The same family as the view shown draws nothing again.
TEST_F(Subcomandos, FamiliaElegidaYVistaRestaurada)
{
    struct caso {
        int16_t direccion, cara;   // radios marked
        int redibujos;             // on choosing
        std::vector<int> vista;
    } casos[] = {
        {1, 3, 1, {0, 1, 0, 1, 1, 0, 0}},
        {0, 2, 0, {1, 0, 1, 0, 1, 0, 0}},
    };
    for (const caso &c : casos) {
        opciones_vistas_armados_t *v = vista();
        v->ver_longitudinales = v->ver_superiores = v->ver_armaduras_refuerzo = CIERTO;
        v->ver_transversales = v->ver_inferiores = v->ver_armaduras_punzonamiento = v->ver_diametro_punzonamiento =
            FALSO;
        const std::vector<int> antes = switches();
        prueba_mal_redibujos = 0;
        {
            GuionPrueba guion;
            guion.instala(bucle_GetVentanaPrincipal());
            guion.paso([&] {
                qdlog d = dlg_GetDlogPtr();
                dlg_MarcaRadioId(d, c.direccion);
                dlg_MarcaRadioId(d, c.cara);
                GuionPrueba::clic_id(4);
            });
            mal_dialogo_subcomandos(1, pl_);
        }
        EXPECT_EQ(mal_subcomando, 1);
        EXPECT_EQ(switches(), c.vista);
        EXPECT_EQ(prueba_mal_redibujos, c.redibujos);
        char IoS = 0, HoV = 0;
        mal_cara_y_direccion(&IoS, &HoV);
        EXPECT_EQ(HoV, c.direccion == 0 ? 'H' : 'V');
        EXPECT_EQ(IoS, c.cara == 2 ? 'S' : 'I');
        ASSERT_NE(mal_vista_guardada, nullptr);
        mal_restaura_vista();
        EXPECT_EQ(switches(), antes);
        EXPECT_EQ(mal_vista_guardada, nullptr);
        EXPECT_EQ(prueba_mal_redibujos, 2 * c.redibujos);
        mal_subcomando = 0;
    }
}

// Sub-command 11 shows punching and shear reinforcement with diameters and
// hides the reinforcement layer; the end puts the view back and redraws.
TEST_F(Subcomandos, PunzonamientoMuestraSuCapa)
{
    opciones_vistas_armados_t *v = vista();
    v->ver_longitudinales = v->ver_inferiores = v->ver_armaduras_refuerzo = CIERTO;
    v->ver_transversales = v->ver_superiores = v->ver_armaduras_punzonamiento = FALSO;
    v->ver_diametro_punzonamiento = FALSO;
    const std::vector<int> antes = switches();
    mal_crea_opciones_vista();
    mal_subcomando = 11;
    mal_vista_subcomando();
    EXPECT_EQ(switches(), (std::vector<int>{1, 0, 0, 1, 0, 1, 1}));
    EXPECT_EQ(prueba_mal_redibujos, 1);
    // the modification's family follows the view's
    EXPECT_EQ(opc_vis_arm_modarml->inferiores, 1);
    EXPECT_EQ(opc_vis_arm_modarml->superiores, 0);
    mal_restaura_vista();
    EXPECT_EQ(switches(), antes);
    EXPECT_EQ(prueba_mal_redibujos, 2);
}

// A cancel at the very first event ends the operation and leaves the view
// as it was, with no saved copy and no redraw.
TEST_F(Subcomandos, CancelarAlEmpezar)
{
    const std::vector<int> antes = switches();
    int r = 0;
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([] { dlg_TerminaDlog(0); });
        r = mal_operacion('0', 8, pl_);
    }
    EXPECT_EQ(r, -1);
    EXPECT_EQ(mal_subcomando, 0);
    EXPECT_EQ(mal_ficheros_losas, -1);
    EXPECT_EQ(mal_vista_guardada, nullptr);
    EXPECT_EQ(switches(), antes);
    EXPECT_EQ(prueba_mal_redibujos, 0);
    EXPECT_EQ(ope_nueva_operacion, 1);
}

}  // namespace
