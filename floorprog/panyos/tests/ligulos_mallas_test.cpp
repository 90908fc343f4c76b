// Tests of the hand-over to slab reinforcement on the shell's fixture job
// (groups 0 to 2): both files written for every group in group order, the
// current group back at the end, and a group that cannot be saved stopping
// everything before a hand-over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "liglodlg.h"
#include "ligulos.h"
#include "losacarm.h"
#include "opetras.h"
#include "panyo.h"
#include "param.h"
#include "planta.h"
#include "prueba_fp_grupos.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "viga.h"

namespace {

class LigulosMallas : public PruebaFpGrupos {
protected:
    std::string lee(const char *nombre)
    {
        std::ifstream f(unidad.en(std::string("usr/VELK/BRALDEN/") + nombre), std::ios::binary);
        std::stringstream b;
        b << f.rdbuf();
        return b.str();
    }
};

TEST_F(LigulosMallas, ArchivosDeTodosLosGruposYGrupoActualRepuesto)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    int r = -2;
    planta_uni_t *actual = pl;
    std::vector<std::string> cajas = prueba_informes([&] { r = ligulos_escribe_mallas(&actual); });
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    EXPECT_EQ(r, 0);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(actual, pl);
    const std::string mallas = lee("ARMMALL.TMP");
    EXPECT_EQ(mallas.substr(0, 8), "PRUEBA\r\n");
    EXPECT_EQ(mallas.substr(mallas.size() - 5), "FIN\r\n");
    EXPECT_EQ(lee("ARMPREDE.TMP"),
              "PRUEBA\r\n3 ; N\xA7 grupos\r\n"
              "0 ; N\xA7 grupo\r\n0 ; N\xA7 grupos de armaduras predeterminadas\r\n"
              "1 ; N\xA7 grupo\r\n0 ; N\xA7 grupos de armaduras predeterminadas\r\n"
              "2 ; N\xA7 grupo\r\n0 ; N\xA7 grupos de armaduras predeterminadas\r\n");
    // Nothing to reinforce: no hand-over, back to the dialog.
    opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
    o->estado = 9;
    EXPECT_EQ(ligulos_operacion('1', 27, pl), 0);
    EXPECT_EQ(o->estado, 12u);
    EXPECT_EQ(ope_nGrupoActual, 1);
}

// A group that cannot be saved on the way names itself and leaves no
// hand-over: the meshes file is not put in place.
TEST_F(LigulosMallas, GrupoQueNoSeGrabaNoEntrega)
{
    {
        std::ofstream v(unidad.en("usr/VELK/BRALDEN/ARMMALL.TMP"), std::ios::binary);
        v << "anterior";
    }
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    // The first beam wider than any beam may be: the group's check refuses it.
    viga_t *vi = static_cast<viga_t *>(l_cabeza(pl_vigas(pl)));
    ASSERT_NE(vi, nullptr);
    vi_asigna_ancho_total(3.0, vi);
    pl_asigna_hayCambios(pl, 1);
    int r = 0;
    planta_uni_t *actual = pl;
    const std::string cajas = mensajes([&] { r = ligulos_escribe_mallas(&actual); });
    EXPECT_EQ(r, -1);
    EXPECT_NE(cajas.find("Grupo 1: " + std::string(msg_texto(TU_CATALOGO_UNIDIR, 1475))), std::string::npos) << cajas;
    EXPECT_EQ(lee("ARMMALL.TMP"), "anterior");
    EXPECT_FALSE(losacarm_mallas_abierto());
    EXPECT_EQ(ope_nGrupoActual, 1);
}

}  // namespace

namespace {

// A slab to reinforce in group 2: its mesh and slab are written, the
// result is 2 and the hand-over names FOSKEL and ends the program.
TEST_F(LigulosMallas, LosaArmadaEntregaAFoskel)
{
    planta_uni_t *g2 = ope_activa_grupo(2, 0, FALSO);
    ASSERT_NE(g2, nullptr);
    punto_t *p = p_crea(0, 0);
    panyo_t *pa = pa_crea(PANYO_LOSA, 0.0, 0.0, 0.25, p, 0.0, NULL, NULL, 0, 0, g2);
    l_insertar_cola(pa, pl_panyos(g2));
    pa_asigna_lo_malla(1, pa);
    pa_lo_marca_calcular_armar(pa);
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    vdir_crea_directorios_de_fichero(PAR_PROGRAMA_CFG);
    static std::vector<int> salidas;
    salidas.clear();
    ope_pon_salida([](int16_t codigo) { salidas.push_back(codigo); });
    opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
    o->estado = 9;
    const std::string cajas = mensajes([&] { ligulos_operacion('1', 27, pl); });
    ope_pon_salida(NULL);
    ope_reinicia_traspaso();
    EXPECT_EQ(salidas, std::vector<int>{0}) << cajas;
    const std::string mallas = lee("ARMMALL.TMP");
    EXPECT_NE(mallas.find("1 ; Malla 1 se arma\r\nL ; Losa\r\n"), std::string::npos);
    EXPECT_NE(mallas.find("1 ; Losa 0 se arma\r\n"), std::string::npos);
    std::ifstream c(unidad.en(std::string(PAR_PROGRAMA_CFG).substr(1)), std::ios::binary);
    std::stringstream b;
    b << c.rdbuf();
    EXPECT_NE(b.str().find(std::string(OPE_FOSKEL) + "\r\n/U\r\n/G:1\r\n"), std::string::npos) << b.str();
    EXPECT_NE(b.str().find(OPE_TRABEX), std::string::npos);
    EXPECT_EQ(ope_nGrupoActual, 1);
}

}  // namespace
