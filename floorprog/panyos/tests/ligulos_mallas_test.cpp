// Tests of the hand-over to slab reinforcement on the shell's fixture job
// (groups 0 to 2): both files written for every group in group order, the
// current group back at the end, and a group that cannot be saved stopping
// everything before a hand-over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bidir.h"
#include "ligu.h"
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

std::vector<int> s_salidas;   // the program ends asked for

class LigulosMallas : public PruebaFpGrupos {
protected:
    // The hand-over's program configuration.
    std::string programa_cfg()
    {
        std::ifstream f(unidad.en(std::string(PAR_PROGRAMA_CFG).substr(1)), std::ios::binary);
        std::stringstream b;
        b << f.rdbuf();
        return b.str();
    }
    // State 9 run from pl through the operation: the program ends it asked
    // for (the hand-over's), and in *cajas the boxes shown.
    std::vector<int> entrega(planta_uni_t *pl, std::string *cajas, int *resultado = nullptr)
    {
        s_salidas.clear();
        ope_pon_salida([](int16_t codigo) { s_salidas.push_back(codigo); });
        opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
        o->estado = 9;
        int r = 0;
        *cajas = mensajes([&] { r = ligulos_operacion('1', 27, pl); });
        if (resultado != nullptr) *resultado = r;
        ope_pon_salida(NULL);
        ope_reinicia_traspaso();
        return s_salidas;
    }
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
    std::string cajas;
    EXPECT_EQ(entrega(pl, &cajas), std::vector<int>{0}) << cajas;
    const std::string mallas = lee("ARMMALL.TMP");
    EXPECT_NE(mallas.find("1 ; Malla 1 se arma\r\nL ; Losa\r\n"), std::string::npos);
    EXPECT_NE(mallas.find("1 ; Losa 0 se arma\r\n"), std::string::npos);
    const std::string cfg = programa_cfg();
    EXPECT_NE(cfg.find(std::string(OPE_FOSKEL) + "\r\n/U\r\n/G:1\r\n"), std::string::npos) << cfg;
    EXPECT_NE(cfg.find(OPE_TRABEX), std::string::npos);
    EXPECT_EQ(ope_nGrupoActual, 1);
}

}  // namespace

namespace {

class LigulosMallasDosGrupos : public LigulosMallas {
protected:
    // A solid slab of mesh malla added to group g, to be calculated (and
    // reinforced when armar); the block its group writes, with the lines
    // given, computed here from the slab's own data.
    std::string losa_en_grupo(uint16_t g, int malla, bool armar, const std::vector<linea_igualacion_t *> &lineas)
    {
        planta_uni_t *pl = ope_activa_grupo(g, 0, FALSO);
        EXPECT_NE(pl, nullptr);
        if (pl == nullptr) return "";
        punto_t *p = p_crea(0, 0);
        panyo_t *pa = pa_crea(PANYO_LOSA, 0.0, 0.0, 0.25, p, 0.0, NULL, NULL, 0, 0, pl);
        l_insertar_cola(pa, pl_panyos(pl));
        pa_asigna_lo_malla(malla, pa);
        if (armar)
            pa_lo_marca_calcular_armar(pa);
        else
            pa_lo_marca_calcular(pa);
        for (linea_igualacion_t *l : lineas) arr_AnyadirPuntero(pl_lineas_igualacion(pl), l);
        EXPECT_EQ(arr_GetNumElementos(pl_lineas_igualacion(pl)), lineas.size());
        EXPECT_TRUE(pl_lineasNeg(pl) == NULL || arr_GetNumElementos(pl_lineasNeg(pl)) == 0);
        char b[256];
        std::string t;
        auto pon = [&](const char *fmt, auto... v) {
            snprintf(b, sizeof b, fmt, v...);
            t += b;
        };
        pon("1 ; Malla %d se arma\r\nL ; Losa\r\n1 ; N\xA7 Losas Totales\r\n1 ; N\xA7 Losas Calculo\r\n", malla);
        pon("1 ; Losa de calculo\r\n%.8lf ; Canto\r\n%.8lf ; Desnivel\r\n", pa_canto(NULL, pa), pa_desnivel(pa) / 100.0);
        pon("L ; Losa: %d\r\n%.8lf; Modulo de Balasto\r\n", (int)l_longitud(pl_panyos(pl)), pa_balasto(pa, NULL));
        arm_base_t ab;
        armbasbi_efectiva(pa, &ab);
        for (int k : {2, 3, 0, 1}) pon("%d, %d\r\n", (int)ab.fi[k], (int)ab.cada[k]);
        pon(armar ? "1 ; Losa %d se arma\r\n" : "0 ; Losa %d NO se arma\r\n", (int)pa_lo_id_losa(pa));
        const std::pair<int32_t, const char *> grupos[] = {{PAB_INFERIOR_LONGITUDINAL, "inf. hor."},
                                                           {PAB_INFERIOR_TRANSVERSAL, "inf. ver."},
                                                           {PAB_SUPERIOR_LONGITUDINAL, "sup. hor."},
                                                           {PAB_SUPERIOR_TRANSVERSAL, "sup. ver."}};
        for (auto [pos, etiqueta] : grupos) {
            int n = 0;
            for (linea_igualacion_t *l : lineas) n += l->posicion == pos;
            pon("%d ; N\xA7 lineas agrup %s\r\n", n, etiqueta);
            for (linea_igualacion_t *l : lineas)
                if (l->posicion == pos)
                    pon("%.8lf, %.8lf, %.8lf, %.8lf, %.8lf, %.8lf\r\n", l->origen.x, l->origen.y, l->extremo.x,
                        l->extremo.y, ligu_long_org_m(l), ligu_long_ext_m(l));
        }
        pon("0 ; Lineas de flexi\xA2n\r\n");
        return t;
    }
    static linea_igualacion_t *linea(int32_t pos, punto_t o, punto_t e, double izq, double der)
    {
        linea_igualacion_t *l = ligu_crea(pos, &o, &e);
        ligu_asigna_long_org_m(izq, l);
        ligu_asigna_long_ext_m(der, l);
        return l;
    }
};

// Meshes in groups 0 and 2, the operation run from group 1: the meshes
// file ends with group 0's block, then group 2's, then the end mark; the
// current group is 1 again; the greatest result chooses the program (1, a
// mesh to calculate: VESTRIN; 2, a slab to reinforce too: FOSKEL), named in
// the hand-over with "/U", "/G:1" and TRABEX to return to.
struct caso_entrega {
    bool armar;
    const char *programa;
};

class LigulosEntrega : public LigulosMallasDosGrupos, public ::testing::WithParamInterface<caso_entrega> {};

TEST_P(LigulosEntrega, MallasEnOrdenDeGruposYProgramaPorResultado)
{
    const caso_entrega c = GetParam();
    vdir_crea_directorios_de_fichero(PAR_PROGRAMA_CFG);
    const std::string b0 = losa_en_grupo(0, 1, false, {linea(2, {0.5, 0.25}, {0.5, 3.125}, 0.25, 0.5)});
    const std::string b2 =
        losa_en_grupo(2, 4, c.armar, {linea(0, {1, 1}, {4, 1}, 0, 0), linea(3, {2, 0}, {2, 5}, 1, 0)});
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    std::string cajas;
    EXPECT_EQ(entrega(pl, &cajas), std::vector<int>{0}) << cajas;
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(ope_grupo_actual(NULL), pl);
    const std::string mallas = lee("ARMMALL.TMP"), cola = b0 + b2 + "FIN\r\n";
    ASSERT_GE(mallas.size(), cola.size()) << mallas;
    EXPECT_EQ(mallas.substr(mallas.size() - cola.size()), cola) << mallas;
    const std::string prede = lee("ARMPREDE.TMP");
    EXPECT_LT(prede.find("0 ; N\xA7 grupo\r\n"), prede.find("1 ; N\xA7 grupo\r\n"));
    EXPECT_LT(prede.find("1 ; N\xA7 grupo\r\n"), prede.find("2 ; N\xA7 grupo\r\n"));
    const std::string cfg = programa_cfg();
    EXPECT_NE(cfg.find(std::string(c.programa) + "\r\n/U\r\n/G:1\r\n"), std::string::npos) << cfg;
    EXPECT_NE(cfg.find(OPE_TRABEX), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(PorResultado, LigulosEntrega,
                         ::testing::Values(caso_entrega{false, OPE_VESTRIN}, caso_entrega{true, OPE_FOSKEL}));

// A group that cannot be saved on the way: the operation names it with
// "#1475#", hands nothing over and goes back to the dialog.
TEST_F(LigulosMallasDosGrupos, GrupoQueNoSeGrabaNoEntregaDesdeLaOperacion)
{
    losa_en_grupo(0, 1, true, {});
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    viga_t *vi = static_cast<viga_t *>(l_cabeza(pl_vigas(pl)));
    ASSERT_NE(vi, nullptr);
    vi_asigna_ancho_total(3.0, vi);   // the group's check refuses it
    pl_asigna_hayCambios(pl, 1);
    std::string cajas;
    int r = -1;
    EXPECT_TRUE(entrega(pl, &cajas, &r).empty());
    EXPECT_EQ(r, 0);
    const opc_lineas_igualacion_t *o = confgce_opciones_lineas_igualacion();
    EXPECT_NE(cajas.find("Grupo 1: " + std::string(msg_texto(TU_CATALOGO_UNIDIR, 1475))), std::string::npos) << cajas;
    EXPECT_EQ(o->estado, 12u);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_FALSE(losacarm_mallas_abierto());
}

// The meshes file that cannot be written (the job lacks a slab table for
// its header): the report says which, nothing is handed over and the dialog
// comes back.
TEST_F(LigulosMallasDosGrupos, ArchivoQueNoSeEscribeNoEntrega)
{
    losa_en_grupo(2, 1, true, {});
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    tabla_armado_t *tabla = vdefObra.datosRes.tablaLosasSup;
    ASSERT_NE(tabla, nullptr);
    vdefObra.datosRes.tablaLosasSup = NULL;
    s_salidas.clear();
    ope_pon_salida([](int16_t codigo) { s_salidas.push_back(codigo); });
    confgce_opciones_lineas_igualacion()->estado = 9;
    const std::vector<std::string> avisos = prueba_informes([&] { ligulos_operacion('1', 27, pl); });
    ope_pon_salida(NULL);
    ope_reinicia_traspaso();
    vdefObra.datosRes.tablaLosasSup = tabla;
    EXPECT_TRUE(s_salidas.empty());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("losas superior"), std::string::npos) << avisos[0];
    EXPECT_EQ(confgce_opciones_lineas_igualacion()->estado, 12u);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_FALSE(losacarm_mallas_abierto());
}

}  // namespace
