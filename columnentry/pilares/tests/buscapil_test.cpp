// The name list of the column search: its order and the exact lookup of
// the starting name; the search dialog's grid with its scroll bar, driven
// by scripted events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "buscapil.h"
#include "dialogos_prueba.h"
#include "dlgextns.h"
#include "obra.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

TEST(Buscapil, OrdenYBusquedaDeNombres)
{
    std::vector<std::string> v = {"P10", "P2", "p1", "M1", "P1"};
    std::stable_sort(v.begin(), v.end(),
                     [](const std::string &a, const std::string &b) { return buscapil_compara_nombres(a.c_str(), b.c_str()) < 0; });
    // two characters first, without regard to case (M1, p1/P1 tie kept in order), then P10
    EXPECT_EQ(v, (std::vector<std::string>{"M1", "p1", "P1", "P2", "P10"}));
    std::vector<char *> c;
    for (auto &s : v) c.push_back(s.data());
    struct Caso {
        const char *nombre;
        int posicion;
    } casos[] = {{"P2", 3}, {"P10", 4}, {"m1", -1}, {"P3", -1}, {"p1", 1}};
    for (const Caso &k : casos) EXPECT_EQ(buscapil_busca_nombre(c.data(), (uint16_t)c.size(), k.nombre), k.posicion) << k.nombre;
}

}  // namespace

namespace {

// Whether item marco frames cell celda (3 pixels round it).
bool enmarca(qdlog d, int16_t marco, int16_t celda)
{
    const rect16_t m = dlg_GetItem(d, marco)->ritem, c = dlg_GetItem(d, celda)->ritem;
    return m.left == c.left - 3 && m.top == c.top - 3 && m.right == c.right + 3 && m.bottom == c.bottom + 3;
}

// A job holding only its columns' references P1..Pn.
class BuscapilDialogo : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        internacional_ = Internacional;
        Internacional.idioma = 1;   // the resources the build compiled
        pantalla_dialogos_abre(unidad, &pantalla_);
        guion_reinicia();
        buscapil_pon_observador(guion_observador);
    }
    void TearDown() override
    {
        buscapil_pon_observador(NULL);
        for (uint16_t i = 0; i < o.numPilares; i++) cad_libera(o.pilar[i].ref);
        mem_free(o.pilar);
        pantalla_dialogos_cierra(&pantalla_);
        Internacional = internacional_;
        PruebaCajas::TearDown();
    }
    void pilares(uint16_t n)
    {
        o.numPilares = n;
        o.pilar = (pilar_t *)mem_calloc(n, sizeof(pilar_t));
        for (uint16_t i = 0; i < n; i++) o.pilar[i].ref = cad_duplica(("P" + std::to_string(i + 1)).c_str());
    }
    obra_t o{};
    pantalla_planta_t pantalla_;
    decltype(Internacional) internacional_;
};

// 66 names of at most three characters, seven cells a row: ten rows, so
// the bar shows; one row down the cells show the list from its eighth name
// (sorted: P1..P9, P10..), the cells past its end hidden, and a click on
// the first cell takes the name it shows.  Five names need one row: no bar.
TEST_F(BuscapilDialogo, LaBarraDesplazaLasCeldas)
{
    struct Caso {
        uint16_t pilares;
        bool barra;
    } casos[] = {{66, true}, {5, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pilares);
        pilares(c.pilares);
        static bool oculta;
        static std::string primera, tras_bajar;
        static bool ultimas_ocultas, marco_inicial, marco_oculto, marco_en_p9;
        marco_inicial = marco_oculto = marco_en_p9 = false;
        oculta = false;
        primera.clear();
        tras_bajar.clear();
        ultimas_ocultas = false;
        const bool con_barra = c.barra;
        guion_prueba().pasos = {[con_barra](qdlog d) {
            oculta = oculto(d, 4);
            primera = texto(d, 5);
            marco_inicial = con_barra ? !oculto(d, 5 + 63) && enmarca(d, 5 + 63, 5) : true;
            if (con_barra) {
                qitem b = dlg_GetItem(d, 4);
                scr_SetPosicion(d, scr_BarraScroll(b), 1);
                b->func(d, b, NULL);
                tras_bajar = texto(d, 5);
                ultimas_ocultas = oculto(d, 5 + 59) && oculto(d, 5 + 62) && !oculto(d, 5 + 58);
                marco_oculto = oculto(d, 5 + 63);   // P1's cell scrolled away
                teclea(d, 3, "P9");                 // now the second cell of the row shown
                marco_en_p9 = !oculto(d, 5 + 63) && enmarca(d, 5 + 63, 6);
            } else {
                marco_en_p9 = enmarca(d, 5 + 5, 5);   // P1's cell at first
            }
            dlg_PulsaBoton(d, 5, NULL);
        }};
        char *nombre = NULL;
        int16_t indice = -1;
        EXPECT_TRUE(buscapil_lista_nombres(&o, &nombre, &indice));
        EXPECT_EQ(oculta, !c.barra);
        EXPECT_EQ(primera, "P1");
        EXPECT_TRUE(marco_inicial);
        EXPECT_TRUE(marco_en_p9);
        if (c.barra) {
            EXPECT_TRUE(marco_oculto);
            EXPECT_EQ(tras_bajar, "P8");
            EXPECT_TRUE(ultimas_ocultas);
            EXPECT_STREQ(nombre, "P8");
            EXPECT_EQ(indice, 7);
        } else {
            EXPECT_STREQ(nombre, "P1");
            EXPECT_EQ(indice, 0);
        }
        cad_libera(nombre);
        for (uint16_t i = 0; i < o.numPilares; i++) cad_libera(o.pilar[i].ref);
        mem_free(o.pilar);
        o.pilar = NULL;
        o.numPilares = 0;
        guion_reinicia();
    }
}

}  // namespace
