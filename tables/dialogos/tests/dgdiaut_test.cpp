// Tests of the diameter chooser, the free number of a new table and the
// position of a diameter in a counted list.
#include "dgdiaut.h"

#include "prueba_editores.h"

#include "datmater.h"
#include "dgtrelo.h"
#include "dlginfo.h"

namespace {

class Diametros : public PruebaEditores {
protected:
    // A series of n diameters named "D0" .. of the job's first series.
    serie_diametros_t serie_{};
    std::vector<std::string> nombres_;
    void serie(uint16_t n)
    {
        nombres_.clear();
        for (uint16_t i = 0; i < n; i++) nombres_.push_back("D" + std::to_string(i));
        serie_.numDiams = n;
        diams_.assign(n, diametro_t{});
        for (uint16_t i = 0; i < n; i++) {
            diams_[i].nombre = nombres_[i].data();
            diams_[i].area_m2 = 1e-4 * (i + 1);
        }
        serie_.diam = diams_.data();
    }
    std::vector<diametro_t> diams_;
    static uint16_t *lista(std::initializer_list<uint16_t> v)
    {
        uint16_t *p = (uint16_t *)mem_calloc(v.size(), sizeof(uint16_t));
        uint16_t i = 0;
        for (uint16_t x : v) p[i++] = x;
        return p;
    }
    static qitem caja(int16_t id)
    {
        qdlog d = dlg_GetDlogPtr();
        for (qitem it = d != nullptr ? d->primerItem : nullptr; it != nullptr; it = it->siguiente)
            if (it->id == id) return it;
        return nullptr;
    }
};

// One diameter: unmarking it and accepting shows 610 and the dialog stays;
// Cancel then leaves the list as it was.
TEST_F(Diametros, NingunoMarcadoSeRechaza)
{
    serie(1);
    uint16_t num = 1, *ind = lista({0});
    static int visibles;
    visibles = 0;
    const int16_t r = corre({[] {
                                 for (int16_t id = 3; id < 8; id++)
                                     if (caja(id) != nullptr && dlg_ItemVisible(caja(id))) visibles++;
                                 dlg_MarcaItem(caja(3), FALSO);
                                 GuionPrueba::clic_id(0);
                             },
                             [] { dlg_TerminaDlog(0); }},
                            [&] { return dgdiaut_elige_diametros(&serie_, &num, &ind, nullptr, 0); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(visibles, 1);
    EXPECT_EQ(cajas_con(610), 1);
    ASSERT_EQ(num, 1);
    EXPECT_EQ(ind[0], 0);
    mem_free(ind);
}

// primero 2 in a series of 8: boxes 3 to 8 show D2 to D7, 9 and 10 hidden;
// accepting gives the marked indices in ascending order.
TEST_F(Diametros, PrimeroYOrdenDeLosMarcados)
{
    serie(8);
    uint16_t num = 2, *ind = lista({5, 3});
    static std::vector<std::string> textos;
    static std::vector<bool> visibles, marcadas;
    textos.clear();
    visibles.clear();
    marcadas.clear();
    const int16_t r = corre({[] {
                                 for (int16_t id = 3; id <= 10; id++) {
                                     qitem c = caja(id);
                                     visibles.push_back(c != nullptr && dlg_ItemVisible(c));
                                     marcadas.push_back(c != nullptr && dlg_ItemMarcado(c));
                                     textos.push_back(c != nullptr ? dlg_GetTextoItem(c) : "");
                                 }
                                 dlg_MarcaItem(caja(8), CIERTO);   // D7
                                 dlg_TerminaDlog(1);
                             }},
                            [&] { return dgdiaut_elige_diametros(&serie_, &num, &ind, nullptr, 2); });
    EXPECT_EQ(r, 1);
    ASSERT_EQ(textos.size(), 8u);
    for (int k = 0; k < 6; k++) {
        EXPECT_TRUE(visibles[k]) << k;
        EXPECT_EQ(textos[k], "D" + std::to_string(k + 2));
        EXPECT_EQ(marcadas[k], k + 2 == 3 || k + 2 == 5) << k;
    }
    EXPECT_FALSE(visibles[6]);
    EXPECT_FALSE(visibles[7]);
    ASSERT_EQ(num, 3);
    EXPECT_EQ(std::vector<uint16_t>(ind, ind + 3), (std::vector<uint16_t>{3, 5, 7}));
    mem_free(ind);
}

// Taking out a used diameter asks 367 with its name: No keeps the dialog
// open with the box unmarked, Cancel leaves the list; Yes accepts.
TEST_F(Diametros, QuitarUnoUsadoPregunta)
{
    serie(4);
    const uint16_t usados[4] = {0, 1, 0, 1};
    for (bool si : {false, true}) {
        cajas_mostradas.clear();
        cajas_botones.assign(1, si ? 0 : 1);
        uint16_t num = 3, *ind = lista({0, 1, 3});
        static bool sigue_desmarcada;
        sigue_desmarcada = false;
        std::vector<std::function<void()>> pasos = {[] {
            dlg_MarcaItem(caja(4), FALSO);   // D1, used
            GuionPrueba::clic_id(0);
        }};
        pasos.push_back([] {});   // the question answered
        if (!si)
            pasos.push_back([] {
                sigue_desmarcada = !dlg_ItemMarcado(caja(4));
                dlg_TerminaDlog(0);
            });
        const int16_t r = corre(pasos, [&] { return dgdiaut_elige_diametros(&serie_, &num, &ind, usados, 0); });
        EXPECT_EQ(cajas_con(367), 1) << si;
        ASSERT_FALSE(cajas_mostradas.empty());
        EXPECT_NE(cajas_mostradas[0].find("D1"), std::string::npos);
        if (si) {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(std::vector<uint16_t>(ind, ind + num), (std::vector<uint16_t>{0, 3}));
        } else {
            EXPECT_EQ(r, 0);
            EXPECT_TRUE(sigue_desmarcada);
            EXPECT_EQ(std::vector<uint16_t>(ind, ind + num), (std::vector<uint16_t>{0, 1, 3}));
        }
        mem_free(ind);
    }
}

// Tables 0, 1 and 3 titled A, B and C: a new title D gets 2, B is taken.
TEST_F(Diametros, NumeroLibreDeUnaTablaNueva)
{
    tabla_armado_t *t = *dgtcomun_tabla_tipo(datos(), 9, USHRT_MAX);
    ASSERT_NE(t, nullptr);
    const uint16_t s = t->diametros.serie;
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
        char *f = dgt_nombre_fichero(9, FALSO, i, norma(), s);
        std::remove(ruta_drive(f).c_str());
        cad_libera(f);
    }
    char *antes = t->nombre;
    for (auto [n, titulo] : {std::pair<uint16_t, const char *>{0, "A"}, {1, "B"}, {3, "C"}}) {
        t->nombre = (char *)titulo;
        EXPECT_TRUE(dgt_guarda_tabla(datos(), t, 9, FALSO, n, norma()));
    }
    t->nombre = antes;
    EXPECT_EQ(dgtrelo_numero_libre(s, norma(), 9, "D"), 2);
    EXPECT_EQ(dgtrelo_numero_libre(s, norma(), 9, "B"), USHRT_MAX);
    EXPECT_EQ(dgtrelo_numero_libre(s, norma(), 9, "b"), 2);   // case counts
    // another kind's files are other names
    EXPECT_NE(dgtrelo_numero_libre(s, norma(), 11, "B"), USHRT_MAX);
}

TEST_F(Diametros, PosicionEnUnaListaContada)
{
    uint16_t v[] = {4, 7, 9};
    tab_diametros_t d = {0, 3, v};
    EXPECT_EQ(dgt_posicion_diametro(&d, 4), 0);
    EXPECT_EQ(dgt_posicion_diametro(&d, 9), 2);
    EXPECT_EQ(dgt_posicion_diametro(&d, 5), USHRT_MAX);
}

}  // namespace
