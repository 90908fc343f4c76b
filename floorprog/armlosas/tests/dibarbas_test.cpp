// Tests of the base reinforcement table of floor drawings on the panel
// editing's test job (prueba_panyos_obra.h): the solid slabs "abajo" and
// "arriba" in mesh 1, whose file gives each slab's base reinforcement; the
// table's lines for one shared value, for two values, for a slab without
// results, with a combined top pair, the class flags, and the panel runs.
#include "dibarbas.h"

#include <string>
#include <vector>

#include "fal.h"
#include "obrapath.h"
#include "optramad.h"
#include "arbaslos.h"
#include <array>
#include "velkdir.h"
#include "velkstr.h"
#include "../../panyos/tests/prueba_panyos_obra.h"

namespace {

class TablaArmadoBase : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        dab_reinicia();
        for (panyo_t *pa : {abajo, arriba}) pa_asigna_lo_malla(1, pa);
    }
    void TearDown() override
    {
        dab_reinicia();
        PanyosObra::TearDown();
    }
    // Mesh 1 written with the values of slab 1 (abajo) and slab 2 (arriba):
    // {fi, cada} for top H, top V, bottom H, bottom V.
    void malla(std::vector<std::array<std::pair<int, int>, 4>> losas)
    {
        char *r = opath_ruta_fichero(vdefObra.nombre, "RES", "MA001.ALO", FALSO);
        vdir_crea_directorios_de_fichero(r);
        int nl = (int)losas.size(), nh = 0, nv = 0;
        ASSERT_TRUE(fal_abre_ruta(r, 'E', &nl, &nh, &nv, nullptr));
        fal_cierra_fichero();
        ASSERT_TRUE(fal_abre_ruta(r, 'L', &nl, &nh, &nv, nullptr));
        free(r);
        static const char HoV[4] = {'H', 'V', 'H', 'V'}, IoS[4] = {'S', 'S', 'I', 'I'};
        for (size_t l = 0; l < losas.size(); l++)
            for (int k = 0; k < 4; k++) {
                if (losas[l][k].second == 0) continue;
                int diam = losas[l][k].first, cada = losas[l][k].second;
                ASSERT_TRUE(fal_armadura_base('E', HoV[k], IoS[k], (int)l + 1, &diam, &cada, 'L'));
            }
        fal_cierra_fichero();
    }
    static std::vector<std::string> tabla(BOOL infH = CIERTO, BOOL supH = CIERTO, BOOL infV = CIERTO, BOOL supV = CIERTO)
    {
        char **l = nullptr;
        int32_t n = 0;
        dab_tabla_armado_base(ope_GrupoActual, infH, supH, infV, supV, &l, &n);
        std::vector<std::string> r;
        for (int32_t i = 0; i < n; i++) r.push_back(l[i] != nullptr ? l[i] : "");
        cad_libera_lineas(n, l);
        return r;
    }
    static std::string junta(const std::vector<std::string> &v)
    {
        std::string r;
        for (const std::string &s : v) r += s + "\n";
        return r;
    }
    static std::string capa(int fi, int cada, bool superior)
    {
        char t[64];
        abl_texto_capa((int16_t)fi, (int16_t)cada, FALSO, superior, FALSO, t, sizeof t);
        return t;
    }
    static std::string numero(panyo_t *pa)
    {
        optrm_numera_losas(pl_panyos(ope_GrupoActual), ope_GrupoActual);
        char t[32];
        optrm_texto_numero(pa, pa_orden(pa), optrm_incluir_grupo(), ope_GrupoActual, t, sizeof t);
        optrm_borra_numeros(pl_panyos(ope_GrupoActual));
        return t;
    }
};

std::string pad(const std::string &s)
{
    char t[80];
    snprintf(t, sizeof t, ": %-6s", s.c_str());
    return t;
}

// Both slabs with one value: the heading and the bar lines, no panel line,
// and the class flag set (the plan leaves out the per-panel labels).
TEST_F(TablaArmadoBase, UnaClaseConTodasLasLosas)
{
    malla({{{{1, 200}, {1, 250}, {2, 150}, {2, 300}}}, {{{1, 200}, {1, 250}, {2, 150}, {2, 300}}}});
    const std::vector<std::string> l = tabla();
    const std::string esperado = "\n" + texto("#334#") + "\n" +
                                 "    X sup." + pad(capa(1, 200, true)) + "  Y sup." + pad(capa(1, 250, true)) + "\n" +
                                 "    X inf." + pad(capa(2, 150, false)) + "  Y inf." + pad(capa(2, 300, false)) + "\n";
    EXPECT_EQ(junta(l), esperado);
    EXPECT_TRUE(dab_todos_iguales(abajo));
    EXPECT_TRUE(dab_todos_iguales(izquierda) == FALSO);
}

// Two values: each group with its panel line; a slab without results
// leaves the other slab's group short of all the slabs, so its panel line
// is written; the flag stays 0.
TEST_F(TablaArmadoBase, GruposConSusPanyosYLosaSinResultados)
{
    malla({{{{1, 200}, {1, 200}, {2, 150}, {2, 150}}}, {{{1, 200}, {1, 200}, {2, 300}, {2, 300}}}});
    std::string t = junta(tabla());
    const std::string cabeza = "  " + texto("#340#") + ": ";
    EXPECT_NE(t.find(cabeza + numero(abajo) + "\n"), std::string::npos) << t;
    EXPECT_NE(t.find(cabeza + numero(arriba) + "\n"), std::string::npos) << t;
    EXPECT_FALSE(dab_todos_iguales(abajo));

    malla({{{{1, 200}, {1, 200}, {2, 150}, {2, 150}}}, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}});
    t = junta(tabla());
    EXPECT_NE(t.find(cabeza + numero(abajo) + "\n"), std::string::npos) << t;
    EXPECT_EQ(t.find(cabeza + numero(arriba)), std::string::npos) << t;
    EXPECT_FALSE(dab_todos_iguales(abajo));
}

// Top H and top V equal and shown, the bottom ones different: the combined
// top item alone on the first line, the two bottom items on the second.
TEST_F(TablaArmadoBase, CaraSuperiorCombinada)
{
    malla({{{{1, 200}, {1, 200}, {2, 150}, {2, 300}}}, {{{1, 200}, {1, 200}, {2, 150}, {2, 300}}}});
    const std::vector<std::string> l = tabla();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[2], "    sup." + pad(capa(1, 200, true)));
    EXPECT_EQ(l[3], "    X inf." + pad(capa(2, 150, false)) + "  Y inf." + pad(capa(2, 300, false)));
    // with the top layers not shown only the bottom line stays
    const std::vector<std::string> s = tabla(CIERTO, FALSO, CIERTO, FALSO);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[2], l[3]);
    // nothing shown: no group, no line, every class flag set
    EXPECT_TRUE(tabla(FALSO, FALSO, FALSO, FALSO).empty());
    EXPECT_TRUE(dab_todos_iguales(abajo));
}

// Panel numbers written as runs, lines under 50 characters.
TEST_F(TablaArmadoBase, RachasDeNumeros)
{
    auto texto_n = [](uint16_t n, const void *) { return "L" + std::to_string(n); };
    struct {
        std::vector<uint16_t> numeros;
        std::vector<std::string> lineas;
    } casos[] = {
        {{1, 2, 3, 5, 7, 8}, {"  P: L1..L3, L5, L7..L8"}},
        {{8, 7, 5, 3, 2, 1}, {"  P: L1..L3, L5, L7..L8"}},
        {{4}, {"  P: L4"}},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25},
         {"  P: L1, L3, L5, L7, L9, L11, L13, L15, L17, L19", "      L21, L23, L25"}},
    };
    for (const auto &c : casos) {
        const std::vector<std::string> r = dab_lineas_numeros(c.numeros, "  P: ", texto_n, nullptr);
        EXPECT_EQ(r, c.lineas);
        for (const std::string &s : r) EXPECT_LT(s.size(), 50u) << s;
    }
}

}  // namespace
