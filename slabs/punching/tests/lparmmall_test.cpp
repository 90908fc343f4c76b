// The mesh list as the punching step reads it: a list of a reinforced mesh
// with two slabs of calculation and one other, a mesh not reinforced and a
// waffle mesh; and every damaged form refused naming its line and item
// (rearmar 2, a mesh flag 3, a slab kind 'Q', a missing "FIN", a
// foundation slab after a plain one, a list cut short).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "datmater.h"
#include "velkconf.h"
#include "lclista.h"
#include "losamsg.h"
#include "lparmmall.h"
#include "prueba_informes.h"
#include "prueba_pnz.h"

namespace {

using namespace prueba_pnz;

// Two steels over series of bars 8, 10, 12: what the list's tables name.
void materiales(void)
{
    // Static because DatMater is left pointing into these arrays after the function returns;
    // automatic ones would dangle before a test read them.
    static char nombres[3][4] = {"8", "10", "12"};
    static diametro_t diam[3] = {{nombres[0], 8., 0.503e-4, 0, 1, 1, nullptr},
                                 {nombres[1], 10., 0.785e-4, 1, 1, 1, nullptr},
                                 {nombres[2], 12., 1.131e-4, 2, 1, 1, nullptr}};
    // Both series share one array of bars, so an edit to a bar shows in both.
    static serie_diametros_t series[2] = {{3, diam}, {3, diam}};
    static acero_t aceros[2] = {{nullptr, 5100., 1.15, 2.1e6, 0, 0, nullptr}, {nullptr, 4200., 1.15, 2.1e6, 0, 1, nullptr}};
    DatMater.numAceros = 2;
    DatMater.acero = aceros;
    DatMater.numSeries = 2;
    DatMater.serie = series;
}

// Gives each test one open list, the reader's state over it and a known set of materials. DatMater
// and Internacional.norma are globals, so they are saved before being replaced and put back
// afterwards; otherwise later tests in the same run would see these values.
class ListaMallas : public PruebaCatalogo {
protected:
    FILE *f = nullptr;
    tablaArm_t tablas{};
    lp_armmall_t a{};
    // A copy of the struct is enough: materiales() replaces counts and pointers and writes nothing
    // through the old pointers.
    datmater_t guardado{};
    int32_t norma = 0;
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        guardado = DatMater;
        norma = Internacional.norma;
        Internacional.norma = 1;   // the settings' code, as the step reads them
        materiales();
    }
    // gtest also runs this when an ASSERT has cut the test body short, so the tables and the file
    // are released here and not in the tests.
    void TearDown() override
    {
        tabarmlo_libera_tablas(&tablas);
        if (f != nullptr) fclose(f);
        DatMater = guardado;
        Internacional.norma = norma;
        PruebaCatalogo::TearDown();
    }
    // May be called repeatedly in one test: the previous file and tables are released first.
    void abre(const std::string &t)
    {
        if (f != nullptr) fclose(f);
        tabarmlo_libera_tablas(&tablas);
        f = tmpfile();
        fwrite(t.data(), 1, t.size(), f);
        // Without this the reader would start at the end of what was just written.
        rewind(f);
    }
    // Reads the whole list for meshes of n slab records each in LS.pnz;
    // "" when it all went, else the reason.
    std::string recorre(const std::vector<int> &losas)
    {
        if (!lp_armmall_inicio(f, &a) || !lp_armmall_tablas(&a, &tablas)) return lc_motivo_lista();
        for (int n : losas) {
            if (!lp_armmall_malla(&a)) return lc_motivo_lista();
            // A mesh that is not reinforced has no slab records, so reading on here would take the
            // next mesh's flag for a slab.
            if (a.armar_malla == 0) continue;
            for (int k = 0; k < a.numdelosas_de_calculo && k < n; k++) {
                lp_armmall_losa_t l;
                if (!lp_armmall_losa(&a, &l)) return lc_motivo_lista();
            }
            // The skip starts after the last slab of calculation, so n must not be below
            // numdelosas_de_calculo. With 2 slabs, 1 of calculation and n = 2, one record is read
            // and 2 - 1 = 1 skipped.
            if (!lp_salta_losas_armmall(&a, a.numdelosas - a.numdelosas_de_calculo)) return lc_motivo_lista();
        }
        if (!lc_lee_fin(f)) return lc_motivo_lista();
        return "";
    }
};

TEST_F(ListaMallas, MallasYLosasEnOrden)
{
    MallaLista m1;
    m1.losas = {LosaLista{}, LosaLista{}, LosaLista{}};
    m1.losas[1].se_arma = 0;
    m1.losas[2].calculo = 0;
    m1.losas[2].tipo = 'U';
    MallaLista m2;
    m2.armar = 0;
    MallaLista m3;
    m3.tipo = 'R';
    m3.losas = {LosaLista{1, 0.35, 'R', 0, 1}, LosaLista{1, 0.45, 'A', 0, 1}};
    // The code 2 differs from the 1 that SetUp puts in Internacional.norma, so reading back 2
    // shows it came from the list.
    abre(armmall({m1, m2, m3}, 2, 0));
    ASSERT_TRUE(lp_armmall_inicio(f, &a)) << lc_motivo_lista();
    EXPECT_EQ(a.norma, 2);
    ASSERT_TRUE(lp_armmall_tablas(&a, &tablas)) << lc_motivo_lista();
    EXPECT_EQ(a.rearmar, 0);
    EXPECT_NE(tablas.punz, nullptr);
    ASSERT_TRUE(lp_armmall_malla(&a)) << lc_motivo_lista();
    EXPECT_EQ(a.armar_malla, 1);
    EXPECT_EQ(a.numdelosas, 3);
    EXPECT_EQ(a.numdelosas_de_calculo, 2);
    lp_armmall_losa_t l;
    ASSERT_TRUE(lp_armmall_losa(&a, &l)) << lc_motivo_lista();
    EXPECT_EQ(l.se_arma, 1);
    EXPECT_DOUBLE_EQ(l.canto, 0.25);
    ASSERT_TRUE(lp_armmall_losa(&a, &l)) << lc_motivo_lista();
    EXPECT_EQ(l.se_arma, 0);
    // Still 2 although the second slab has se_arma 0: that flag does not take a slab out of this
    // count.
    EXPECT_EQ(a.losas_en_contpunz, 2);
    ASSERT_TRUE(lp_salta_losas_armmall(&a, 1)) << lc_motivo_lista();
    ASSERT_TRUE(lp_armmall_malla(&a)) << lc_motivo_lista();
    EXPECT_EQ(a.armar_malla, 0);   // its "%d" line only
    ASSERT_TRUE(lp_armmall_malla(&a)) << lc_motivo_lista();
    EXPECT_EQ(a.tipoMalla, 'R');
    ASSERT_TRUE(lp_armmall_losa(&a, &l)) << lc_motivo_lista();
    EXPECT_EQ(l.tipo, 'R');
    ASSERT_TRUE(lp_armmall_losa(&a, &l)) << lc_motivo_lista();
    EXPECT_EQ(l.tipo, 'A');
    EXPECT_FALSE(a.cimentacion);
    // Skipping zero slabs must succeed and leave the end marker as the next thing to read.
    ASSERT_TRUE(lp_salta_losas_armmall(&a, 0)) << lc_motivo_lista();
    EXPECT_TRUE(lc_lee_fin(f)) << lc_motivo_lista();
}

TEST_F(ListaMallas, ListasDefectuosas)
{
    MallaLista buena;
    buena.losas = {LosaLista{}, LosaLista{}};
    const std::string base = armmall({buena});
    // Changes the first match only, and fails the test if there is none, since the case would then
    // run on an undamaged list.
    auto cambia = [&](const std::string &de, const std::string &a_) {
        std::string t = base;
        const size_t p = t.find(de);
        EXPECT_NE(p, std::string::npos) << de;
        if (p != std::string::npos) t.replace(p, de.size(), a_);
        return t;
    };
    MallaLista otra = buena;
    // Not of calculation, so the bad kind is met while skipping slabs and not in lp_armmall_losa.
    otra.losas[1].calculo = 0;
    otra.losas[1].tipo = 'Q';
    MallaLista cim = buena;
    // The first slab settles whether the mesh is a foundation and the second contradicts it; cim
    // and cim2 try both orders.
    cim.losas[1].balasto = 2000.;
    MallaLista cim2 = buena;
    cim2.losas[0].balasto = 2000.;
    struct Caso {
        const char *que;
        std::string lista;
        const char *motivo;
    } casos[] = {
        {"rearmar 2", cambia("0\n1 ; Malla se arma", "2\n1 ; Malla se arma"), "rearmar: 2 is neither 0 nor 1"},
        {"malla 3", cambia("1 ; Malla se arma", "3 ; Malla se arma"), "mesh flag: 3 is neither 0 nor 1"},
        {"tipo Q", armmall({otra}), "slab kind: 'Q' is no slab kind"},
        {"sin FIN", armmall({buena}, 1, 0, false), "end marker"},
        {"cimentacion tras una normal", armmall({cim}), "a foundation slab in a plain mesh"},
        {"normal tras una cimentacion", armmall({cim2}), "a plain slab in a foundation mesh"},
        {"cortada", base.substr(0, base.size() / 2 + 200), ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        abre(k.lista);
        const std::string r = recorre({2});
        EXPECT_NE(r, "");
        // An empty motivo is found in any text, so for the cut list only the check above counts:
        // some reason must be given.
        EXPECT_NE(r.find(k.motivo), std::string::npos) << r;
    }
    // The undamaged list must read to its end, which shows that the refusals come from the damage
    // and do not carry over to the next list.
    abre(base);
    EXPECT_EQ(recorre({2}), "");
}

}   // namespace
