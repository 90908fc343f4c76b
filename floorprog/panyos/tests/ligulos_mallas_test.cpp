// Tests of the hand-over to slab reinforcement on the shell's fixture job
// (groups 0 to 2): both files written for every group in group order, the
// current group back at the end, and a group that cannot be saved stopping
// everything before a hand-over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bidir.h"
#include "fichplan.h"
#include "plantesp.h"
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

namespace {

// A whole calculation's list on the fixture job: the meshes numbered as the
// slab model forms them, on across the groups, the floors saved with those
// numbers and their panels' marks as the user left them.
class LigulosMallasCalculo : public LigulosMallas {
protected:
    // A solid slab of mesh malla on the square of side 3 m at (x, 0) in
    // group g, its marks given by estado (0 none, 1 calculate, 2 calculate
    // and reinforce); without contorno it has no outline.
    panyo_t *losa(uint16_t g, int malla, double x, int estado, bool contorno = true)
    {
        planta_uni_t *pl = ope_activa_grupo(g, 0, FALSO);
        EXPECT_NE(pl, nullptr);
        if (pl == nullptr) return nullptr;
        panyo_t *pa = pa_crea(PANYO_LOSA, 0.0, 0.0, 0.25, p_crea(x + 1.5, 1.5), 0.0, NULL, NULL, 0, 0, pl);
        l_insertar_cola(pa, pl_panyos(pl));
        if (contorno) {
            lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
            recs[0] = l_crear();
            for (auto [px, py] : {std::pair{x, 0.0}, {x + 3.0, 0.0}, {x + 3.0, 3.0}, {x, 3.0}})
                l_insertar_cola(p_crea(px, py), recs[0]);
            pa_asigna_recs(recs, 1, pa, FALSO);
        }
        pa_asigna_lo_malla(malla, pa);
        if (estado == 1) pa_lo_marca_calcular(pa);
        if (estado == 2) pa_lo_marca_calcular_armar(pa);
        pl_asigna_hayCambios(pl, 1);
        return pa;
    }
    // The mesh numbers and marks (calculate * 10 + reinforce) of group g's
    // two-way panels in memory.
    static std::vector<std::pair<int, int>> mallas_y_marcas(uint16_t g)
    {
        std::vector<std::pair<int, int>> v;
        planta_uni_t *pl = ple_grupo_numero_bas(g);
        EXPECT_NE(pl, nullptr);
        for (nodo_lista_t *n = pl != NULL ? l_primero(pl_panyos(pl)) : NULL; n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
            const panyo_t *pa = (const panyo_t *)l_dato(n);
            if (!pa_bidireccional(pa)) continue;
            int c = 0, a = 0;
            pa_lo_estado(&c, &a, pa);
            v.emplace_back(pa_lo_malla(pa), c * 10 + a);
        }
        return v;
    }
};

// Group 0's slab of mesh 3 is the job's first mesh, group 2's slabs of
// meshes 1 and 5 its second and third, as the slab steps number their bar
// files (group 0's mesh first); a panel without an outline is in no mesh.
// The hand-over writes every mesh to be reinforced and leaves the floors as
// they were; back from the calculation the floors take those numbers,
// saved, with the marks the user left.
TEST_F(LigulosMallasCalculo, MallasNumeradasEnLaObraYGuardadasConSusMarcas)
{
    losa(0, 3, 0.0, 0);
    losa(2, 5, 0.0, 1);
    losa(2, 7, 6.0, 2, false);
    losa(2, 1, 3.0, 0);
    const std::vector<std::pair<int, int>> g0{{3, 0}}, g2{{5, 10}, {7, 11}, {1, 0}};
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    planta_uni_t *actual = pl;
    int r = -2;
    std::vector<std::string> cajas = prueba_informes([&] { r = ligulos_escribe_mallas_calculo(&actual); });
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    EXPECT_EQ(r, 2);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(actual, pl);
    const std::string mallas = lee("ARMMALL.TMP");
    const size_t m1 = mallas.find("1 ; Malla 1 se arma\r\n"), m2 = mallas.find("1 ; Malla 2 se arma\r\n"),
                 m3 = mallas.find("1 ; Malla 3 se arma\r\n");
    ASSERT_NE(m1, std::string::npos) << mallas;
    ASSERT_NE(m2, std::string::npos) << mallas;
    ASSERT_NE(m3, std::string::npos) << mallas;
    EXPECT_LT(m1, m2);
    EXPECT_LT(m2, m3);
    EXPECT_EQ(mallas.find("Malla 4"), std::string::npos) << mallas;
    EXPECT_EQ(mallas.find("Malla 0"), std::string::npos) << mallas;
    EXPECT_EQ(mallas_y_marcas(0), g0);
    EXPECT_EQ(mallas_y_marcas(2), g2);

    // back from the calculation: what each group's file is written with
    static std::map<uint16_t, std::vector<std::pair<int, int>>> grabados;
    grabados.clear();
    fpl_asigna_paso_grabacion([](int paso, uint16_t g) {
        if (paso == FPL_PASO_RENOMBRADO) grabados[g] = mallas_y_marcas(g);
    });
    BOOL numeradas = FALSO;
    cajas = prueba_informes([&] { numeradas = ligulos_numera_mallas_calculadas(&actual); });
    fpl_asigna_paso_grabacion(NULL);
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    EXPECT_TRUE(numeradas);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(actual, pl);
    const std::vector<std::pair<int, int>> n0{{1, 0}}, n2{{2, 10}, {0, 11}, {3, 0}};
    EXPECT_EQ(grabados[0], n0);
    EXPECT_EQ(grabados[2], n2);
    EXPECT_EQ(grabados.count(1), 0u) << "a floor without meshes is not written";
    EXPECT_EQ(mallas_y_marcas(0), n0);
    EXPECT_EQ(mallas_y_marcas(2), n2);
    for (uint16_t g : {0, 2}) EXPECT_EQ(pl_hayCambios(ple_grupo_numero_bas(g)), 0) << g;
    // a later calculation finds the numbers in place: nothing is written
    grabados.clear();
    fpl_asigna_paso_grabacion([](int paso, uint16_t g) {
        if (paso == FPL_PASO_RENOMBRADO) grabados[g] = mallas_y_marcas(g);
    });
    EXPECT_TRUE(ligulos_numera_mallas_calculadas(&actual));
    fpl_asigna_paso_grabacion(NULL);
    EXPECT_TRUE(grabados.empty());
    EXPECT_EQ(mallas_y_marcas(2), n2);
}

// Back from the calculation the slabs take the numbers the slab steps give
// them over the job (the punching file's slabs): group 0's slab the first,
// group 2's slab of its first mesh the second and that of its second mesh
// the third; the panel without an outline is in no mesh and has none.  A
// floor whose slab numbers change is saved with them.
TEST_F(LigulosMallasCalculo, LasLosasSeNumeranEnLaObraComoLasCuentanLosPasosDeLosas)
{
    panyo_t *a = losa(0, 3, 0.0, 0);
    panyo_t *b = losa(2, 5, 0.0, 1);
    panyo_t *c = losa(2, 7, 6.0, 2, false);
    panyo_t *d = losa(2, 1, 3.0, 0);
    for (panyo_t *pa : {a, b, c, d}) pa_asigna_lo_id_losa(9, pa);
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    planta_uni_t *actual = pl;
    // the slab numbers of each group's two-way panels as its file is written
    static std::map<uint16_t, std::vector<int>> grabados;
    grabados.clear();
    fpl_asigna_paso_grabacion([](int paso, uint16_t g) {
        if (paso != FPL_PASO_RENOMBRADO) return;
        planta_uni_t *p = ple_grupo_numero_bas(g);
        for (nodo_lista_t *n = l_primero(pl_panyos(p)); n != NULL; n = l_siguiente(n, pl_panyos(p)))
            if (pa_bidireccional((const panyo_t *)l_dato(n))) grabados[g].push_back(pa_lo_id_losa((const panyo_t *)l_dato(n)));
    });
    BOOL numeradas = FALSO;
    const std::vector<std::string> cajas = prueba_informes([&] { numeradas = ligulos_numera_mallas_calculadas(&actual); });
    fpl_asigna_paso_grabacion(NULL);
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    EXPECT_TRUE(numeradas);
    EXPECT_EQ(pa_lo_id_losa(a), 1);
    EXPECT_EQ(pa_lo_id_losa(b), 2);
    EXPECT_EQ(pa_lo_id_losa(d), 3);
    EXPECT_EQ(pa_lo_id_losa(c), 0);
    const std::vector<int> g0{1}, g2{2, 0, 3};
    EXPECT_EQ(grabados[0], g0);
    EXPECT_EQ(grabados[2], g2);
}

// Meshes past the 255 a panel can number, counted over the job: the group
// where they run out is named, nothing is handed over, and that floor keeps
// its own numbers.
TEST_F(LigulosMallasCalculo, MasDe255MallasEnLaObraNoSeEntregan)
{
    for (int i = 0; i < 200; i++) losa(0, i + 1, 3.0 * i, 0);
    for (int i = 0; i < 60; i++) losa(2, i + 1, 3.0 * i, 0);
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    planta_uni_t *actual = pl;
    int r = 0;
    std::string cajas = mensajes([&] { r = ligulos_escribe_mallas_calculo(&actual); });
    EXPECT_EQ(r, -1);
    EXPECT_NE(cajas.find("Grupo 2: m\xA0s de 255 mallas de losas"), std::string::npos) << cajas;
    EXPECT_FALSE(losacarm_mallas_abierto());
    EXPECT_EQ(ope_nGrupoActual, 1);
    planta_uni_t *g2 = ple_grupo_numero_bas(2);
    ASSERT_NE(g2, nullptr);
    int i = 0;
    for (nodo_lista_t *n = l_primero(pl_panyos(g2)); n != NULL; n = l_siguiente(n, pl_panyos(g2)))
        if (pa_bidireccional((const panyo_t *)l_dato(n))) {
            EXPECT_EQ(pa_lo_malla((const panyo_t *)l_dato(n)), ++i);
        }
    EXPECT_EQ(i, 60);
}

}  // namespace

