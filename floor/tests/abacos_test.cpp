// Tests of the drop-panel records of a floor: numbering, panels, corners,
// the stored form of every format, the repairs on reading and the column
// lookup of the floor-file reader.
#include "abacos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <vector>

#include "bigpilar.h"
#include "escplant.h"
#include "piezas.h"
#include "prueba_bytes.h"
#include "prueba_planta.h"

namespace {

class Abacos : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        ids_ = arr_CrearPunteros();
        rehacer_ = l_crear();
        formFich = 74;
    }
    void TearDown() override
    {
        arr_DestruirPunteros(ids_, NULL);
        l_destruir(rehacer_);
        PruebaPlanta::TearDown();
    }
    panyo_t *abaco() { return panyo(PANYO_ABACO, {}); }
    // A record of the given panels and corners (plan points), unturned.
    int crea(std::initializer_list<panyo_t *> panyos, std::initializer_list<punto_t> esquinas, int16_t pilar = 0,
             double x = 0.0, double y = 0.0)
    {
        lista_t *p = l_crear(), *e = l_crear();
        for (panyo_t *pa : panyos) l_insertar_cola(pa, p);
        for (punto_t q : esquinas) l_insertar_cola(p_crea(q.x, q.y), e);
        const int n = ab_crea(pilar, x, y, p, e, 0.0, 1.0, pl_);
        l_destruir(p);
        l_destruir_con_datos((l_destructor_t)p_libera, e);
        return n;
    }
    std::string graba(int16_t F)
    {
        FILE *f = tmpfile();
        ab_graba_abacos(F, f, pl_);
        const long n = ftell(f);
        std::string s((size_t)n, '\0');
        rewind(f);
        EXPECT_EQ(fread(s.data(), 1, (size_t)n, f), (size_t)n);
        fclose(f);
        return s;
    }
    // Reads a block into a new floor array (the old one freed).
    BOOL lee(const std::string &s, int16_t F, const ab_tabla_pilares_t *tabla = NULL)
    {
        ab_libera_abacos(pl_);
        FILE *f = fichero_de(s);
        const BOOL r = ab_lee_abacos(F, f, tabla, pl_->pilares, ids_, rehacer_, pl_);
        fclose(f);
        return r;
    }
    std::vector<uintptr_t> ids()
    {
        std::vector<uintptr_t> v;
        for (uint32_t i = 0; i < arr_GetNumElementos(ids_); i++) v.push_back((uintptr_t)arr_GetPuntero(ids_, i));
        return v;
    }
    array_t *ids_ = NULL;
    lista_t *rehacer_ = NULL;
};

TEST_F(Abacos, NumerosPanyosYEsquinas)
{
    panyo_t *a = abaco(), *b = abaco(), *w = panyo(PANYO_RETICULAR, {});
    EXPECT_EQ(crea({a}, {{1, 1}}), 1);
    EXPECT_EQ(crea({b, w}, {{2, 2}}), 2);
    EXPECT_EQ(crea({a, b}, {{3, 3}}), 3);
    ab_borra_abaco(2, pl_);
    EXPECT_EQ(ab_abaco(2, pl_), nullptr);
    EXPECT_NE(ab_abaco(3, pl_), nullptr);   // the others keep their numbers
    EXPECT_EQ(crea({b}, {{4, 4}}), 2);       // the first free entry
    EXPECT_EQ(ab_abaco(0, pl_), nullptr);
    ab_borra_abaco(0, pl_);
    // Panels of records.
    EXPECT_TRUE(ab_mismo_abaco(a, b, pl_));
    EXPECT_FALSE(ab_mismo_abaco(b, w, pl_));   // a waffle panel never shares
    ab_anyade_panyo(w, 2, pl_);
    EXPECT_FALSE(ab_mismo_abaco(b, w, pl_));
    array_t *de_a = ab_abacos_de_panyo(a, pl_);
    ASSERT_NE(de_a, nullptr);
    EXPECT_EQ(arr_GetNumElementos(de_a), 2u);
    EXPECT_EQ((uintptr_t)arr_GetPuntero(de_a, 1), 3u);
    lista_t *todos = ab_panyos_de_abacos(de_a, pl_);
    EXPECT_EQ(l_longitud(todos), 2);   // a once, b
    l_destruir(todos);
    arr_DestruirPunteros(de_a, NULL);
    ab_cambia_panyo(b, w, 3, pl_);
    uint16_t n = 0;
    EXPECT_EQ(ab_panyos(3, &n, pl_)[1], w);
    // Corners turned by 90 degrees about (10, 5) and back.
    lista_t *e = l_crear();
    l_insertar_cola(p_crea(11, 5), e);
    l_insertar_cola(p_crea(10, 7.5), e);
    ab_asigna_datos(1, 4, 10, 5, AB_MANTENER_PANYOS, e, 1.0, 0.0, pl_);
    l_destruir_con_datos((l_destructor_t)p_libera, e);
    const abaco_t *ab = ab_abaco(1, pl_);
    EXPECT_EQ(ab->num_abPanyos, 1);   // kept
    EXPECT_EQ(std::vector<int16_t>(ab->abEsquinas, ab->abEsquinas + 4), (std::vector<int16_t>{0, -1000, 2500, 0}));
    lista_t *q = ab_esquinas(1, 1.0, 0.0, pl_);
    const punto_t *q2 = (const punto_t *)l_dato(l_ultimo(q));
    EXPECT_NEAR(q2->x, 10, 1e-9);
    EXPECT_NEAR(q2->y, 7.5, 1e-9);
    l_destruir_con_datos((l_destructor_t)p_libera, q);
    double x = 0, y = 0;
    EXPECT_EQ(ab_pilar_y_punto(1, &x, &y, pl_), 4);
    EXPECT_EQ(x, 10.0);
    array_t *de4 = ab_abacos_de_pilar(4, pl_);
    ASSERT_NE(de4, nullptr);
    EXPECT_EQ(arr_GetNumElementos(de4), 1u);
    arr_DestruirPunteros(de4, NULL);
    EXPECT_EQ(ab_abacos_de_pilar(0, pl_), nullptr);
}

TEST_F(Abacos, EsquinaLejanaSeLimita)
{
    crea({abaco()}, {{40, -40}});
    const abaco_t *ab = ab_abaco(1, pl_);
    EXPECT_EQ(ab->abEsquinas[0], INT16_MAX);
    EXPECT_EQ(ab->abEsquinas[1], INT16_MIN);
}

TEST_F(Abacos, QuitarPanyoBorraSoloSiEraElUnico)
{
    for (BOOL borrar : {CIERTO, FALSO}) {
        SCOPED_TRACE(borrar);
        planta();
        panyo_t *a = abaco(), *b = abaco();
        crea({a}, {{1, 1}});
        crea({a, b}, {{1, 1}});
        ab_quita_panyo(a, borrar, pl_);
        EXPECT_EQ(ab_abaco(1, pl_) == nullptr, (bool)borrar);
        if (!borrar) {
            EXPECT_EQ(ab_abaco(1, pl_)->num_abPanyos, 0);
            EXPECT_EQ(ab_abaco(1, pl_)->abPanyos, nullptr);
        }
        uint16_t n = 0;
        panyo_t **quedan = ab_panyos(2, &n, pl_);
        ASSERT_EQ(n, 1);
        EXPECT_EQ(quedan[0], b);
        EXPECT_FALSE(ab_panyo_en_abaco(a, pl_));
    }
}

// Two records, the first deleted: only the live one is written.
std::string bloque(int F, int16_t pilar, uint16_t panyo)
{
    Bytes o;
    o.v<uint16_t>(1);
    if (F >= 47) o.v<int16_t>(pilar);
    else o.v<int8_t>((int8_t)pilar);
    o.v(1.5f).v(-2.0f).v<int16_t>(4).v<int16_t>(-1000).v<int16_t>(-500).v<int16_t>(1000).v<int16_t>(500);
    o.v<uint16_t>(1).v<uint16_t>(panyo);
    return o.b;
}

TEST_F(Abacos, FormaGuardadaYVueltaAtras)
{
    panyo(PANYO_LOSA, {});
    panyo_t *a = abaco();
    crea({a}, {{1, 1}});
    ab_borra_abaco(1, pl_);
    crea({a}, {{0.5, -2.5}, {2.5, -1.5}}, 7, 1.5, -2.0);
    crea({a}, {{1, 1}});
    ab_borra_abaco(2, pl_);
    for (int F : {74, 47, 46, 24}) {
        SCOPED_TRACE(F);
        planta_uni_t *pl = pl_;
        const std::string b = graba((int16_t)F);
        EXPECT_EQ(b, bloque(F, 7, 2));
        ASSERT_TRUE(lee(b, (int16_t)F));
        ASSERT_EQ(arr_GetNumElementos(pl->abacos), 1u);   // renumbered from 1
        EXPECT_EQ(ab_abaco(1, pl)->abPanyos[0], a);
        EXPECT_EQ(graba((int16_t)F), b);
    }
    // A byte of -5 in a format-46 file is column 5.
    ASSERT_TRUE(lee(bloque(46, -5, 2), 46));
    EXPECT_EQ(ab_abaco(1, pl_)->abIndPil, 5);
    // Panels lost on reading: not a drop panel, past the list, 0.
    for (uint16_t p : {1, 3, 0}) {
        ASSERT_TRUE(lee(bloque(74, 7, p), 74));
        EXPECT_EQ(arr_GetNumElementos(pl_->abacos), 0u) << p;
    }
    EXPECT_TRUE(ids().empty());
}

TEST_F(Abacos, BloqueDanyadoSeRechaza)
{
    abaco();
    const std::string b = bloque(74, 0, 1);
    for (size_t n = 0; n < b.size(); n++) EXPECT_FALSE(lee(b.substr(0, n), 74)) << n;
    for (int16_t esquinas : {0, 3, -2}) {
        std::string d = b;
        memcpy(&d[2 + 2 + 8], &esquinas, 2);
        EXPECT_FALSE(lee(d, 74)) << esquinas;
    }
    std::string muchos = b;
    muchos[0] = 50;   // 50 records in the room of one
    EXPECT_FALSE(lee(muchos, 74));
}

// The columns of the file being read: the first one the floor's, the second
// matched to none.
TEST_F(Abacos, ColumnaMovidaYColumnaQueNoEsta)
{
    formFich = 74;
    abaco();
    bigpilar_t *bp = pilar(3, 4);
    // Without column lines in the job a column stands at its centre.
    bp->glpilar = 0;
    ab_pilar_fichero_t entradas[] = {{{3, 4}, bp}, {{9, 9}, NULL}};
    const ab_tabla_pilares_t tabla = {2, entradas};
    // In its place: nothing to rebuild.
    ASSERT_TRUE(lee(bloque(74, 1, 1), 74, &tabla));
    EXPECT_EQ(l_longitud(rehacer_), 0);
    EXPECT_EQ(ab_abaco(1, pl_)->abIndPil, 1);
    // Moved: rebuilt, and its point follows the column.
    bp->centro = punto_t{3.5, 4};
    ASSERT_TRUE(lee(bloque(74, 1, 1), 74, &tabla));
    EXPECT_EQ(l_longitud(rehacer_), 1);
    EXPECT_EQ(ab_abaco(1, pl_)->abPunto[0], 3.5f);
    EXPECT_EQ(pl_hayCambios(pl_), CIERTO);
    // A column of the file the floor lacks, and one past the table: deleted.
    for (int16_t c : {2, 3}) {
        arr_DestruirPunteros(ids_, NULL);
        ids_ = arr_CrearPunteros();
        ASSERT_TRUE(lee(bloque(74, c, 1), 74, &tabla));
        EXPECT_EQ(ids(), std::vector<uintptr_t>{1}) << c;
    }
    // The entry not matched but a column at its point: that column.
    entradas[1].posicion = punto_t{3.5, 4};
    arr_DestruirPunteros(ids_, NULL);
    ids_ = arr_CrearPunteros();
    ASSERT_TRUE(lee(bloque(74, 2, 1), 74, &tabla));
    EXPECT_TRUE(ids().empty());
    EXPECT_EQ(ab_abaco(1, pl_)->abIndPil, 1);
}

// ELIMINARABS is read once a run: each case in a run of its own, which
// ends with 10 + the number of drop panels listed for deletion.
TEST_F(Abacos, EliminarabsBorraLosGrandes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct {
        int16_t u, v;
        int borrados;
    } casos[] = {{1250, 1000, 1}, {1000, 1000, 0}};   // 2.5 x 2 m, 2 x 2 m
    for (auto &c : casos) {
        auto caso = [&]() {
            setenv("ELIMINARABS", "4", 1);
            abaco();
            std::string b = bloque(74, 0, 1);
            const int16_t e[4] = {(int16_t)-c.u, (int16_t)-c.v, c.u, c.v};
            memcpy(&b[2 + 2 + 8 + 2], e, sizeof e);
            lee(b, 74);
            exit(10 + (int)arr_GetNumElementos(ids_));   // exit: the run's drive is removed
        };
        EXPECT_EXIT(caso(), ::testing::ExitedWithCode(10 + c.borrados), "") << c.u;
    }
}

TEST_F(Abacos, CopiaConSusPanyos)
{
    panyo_t *a = abaco(), *b = abaco();
    crea({a, b}, {{1, 1}});
    crea({b}, {{1, 1}});
    ab_borra_abaco(1, pl_);
    lista_t *copias = l_crear();
    std::vector<panyo_t> otros(2);
    l_insertar_cola(&otros[0], copias);
    l_insertar_cola(&otros[1], copias);
    array_t *c = ab_copia_abacos(pl_->abacos, pl_->panyos, copias);
    ASSERT_EQ(arr_GetNumElementos(c), 2u);
    EXPECT_EQ(arr_GetPuntero(c, 0), nullptr);
    const abaco_t *ab = (const abaco_t *)arr_GetPuntero(c, 1);
    EXPECT_EQ(ab->abPanyos[0], &otros[1]);
    EXPECT_NE(ab->abEsquinas, ab_abaco(2, pl_)->abEsquinas);
    planta_uni_t *otra = planta();
    otra->abacos = c;
    l_destruir(copias);
}

TEST_F(Abacos, PilarEnPuntoSegunElFormato)
{
    bigpilar_t *a = pilar(1, 1), *b = pilar(2, 2);
    a->glpilar = b->glpilar = 0;
    const punto_t p{2, 2};
    formFich = 5;   // the centre
    EXPECT_EQ(pl_pilar_en_punto(&p, pl_->pilares), b);
    const punto_t q{2.0001, 2};
    EXPECT_EQ(pl_pilar_en_punto(&q, pl_->pilares), nullptr);
}

}  // namespace
