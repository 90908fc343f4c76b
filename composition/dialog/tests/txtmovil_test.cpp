// The movable texts of a plot file: read with the offsets of their pairs
// and their colours, picked strictly inside their boxes (the first of the
// file where boxes overlap), moved with the file rewritten and the caller
// told, a move to the long coordinate form read back whole, the undo back
// to the bytes of the start, a rewrite that fails telling nothing, and
// damaged files refused by name.
#include "txtmovil.h"
#include "dlgedit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "plat_caja.h"
#include "prueba_composicion.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplf.h"

namespace {

const char *const PLANO = "/usr/VELK/PLANOS/OBRA/E.FPL";
const char *const PLANO_LINUX = "usr/VELK/PLANOS/OBRA/E.FPL";

std::vector<std::tuple<std::string, double, double>> avisados;
void recoge(const char *clave, double dx, double dy)
{
    avisados.emplace_back(clave != nullptr ? clave : "(NULL)", dx, dy);
}

class TextosMoviles : public PruebaCajas {
protected:
    array_t *lista = nullptr;
    void SetUp() override
    {
        PruebaCajas::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        prueba_escribe_fuente_composicion(unidad);
        avisados.clear();
    }
    void TearDown() override
    {
        txtmovil_libera_lista(&lista);
        PruebaCajas::TearDown();
    }
    // A line, then "A" at (10, 20) and "C" at (80, 5) on layer 1 (colour 3),
    // "V1" at (5, 5) with key "K" and displacement (0.5, 0) in colour 0, and
    // "B" over "A".  Heights 0.5, lengths 2, justification 1 (lower left).
    std::string fichero()
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
        vplan_define_capa(s, 1, "TEXTOS", 1, 3, 0, 0);
        vplan_pon_capa(s, 1);
        vplan_linea(s, 0, 0, 1, 1);
        vplan_texto_con_longitud(s, "A", 10, 20, 1, 0.5, 0.5, 1.0, 0.0, 2);
        vplan_texto_con_longitud(s, "C", 80, 5, 1, 0.5, 0.5, 1.0, 0.0, 2);
        vplan_atributos(s, 255, 1, 1, 0, 0, 0);
        vplan_texto_con_clave(s, "V1", 5, 5, 1, 0.5, 0.5, 1.0, 0.0, 0, "K", 0.5, 0);
        vplan_texto_con_longitud(s, "B", 10.5, 20, 1, 0.5, 0.5, 1.0, 0.0, 2);
        vplan_cierra_salida(s);
        return UnidadPrueba::lee(unidad.en(PLANO_LINUX));
    }
};

TEST_F(TextosMoviles, CadaTextoConElParQueLoSituaYSuColor)
{
    fichero();
    ASSERT_TRUE(txtmovil_lee(PLANO, 0, 0, 0, nullptr, &lista));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(arr_GetNumElementos(lista), 4u);
    const TxtMovil_t *a = txtmovil_texto(lista, 0), *v = txtmovil_texto(lista, 2);
    EXPECT_STREQ(a->texto, "A");
    EXPECT_EQ(a->clave, nullptr);
    EXPECT_DOUBLE_EQ(a->x0, 0);
    EXPECT_DOUBLE_EQ(a->desp_x, 10);
    EXPECT_DOUBLE_EQ(a->desp_y, 20);
    EXPECT_EQ(a->color, 3);   // the layer's
    EXPECT_STREQ(v->texto, "V1");
    EXPECT_STREQ(v->clave, "K");
    EXPECT_DOUBLE_EQ(v->x0, 5);
    EXPECT_DOUBLE_EQ(v->y0, 5);
    EXPECT_DOUBLE_EQ(v->desp_x, 0.5);
    EXPECT_DOUBLE_EQ(v->desp_y, 0);
    EXPECT_EQ(v->color, 7);   // colour 0 shows as 7
    // the offsets point at the pairs: "A" is code, "A\0", then X 10 = 1 000 000
    // = 0F 42 40 in three bytes, little-endian
    const std::string b = UnidadPrueba::lee(unidad.en(PLANO_LINUX));
    ASSERT_GT((size_t)a->posicion_fichero + 3, 3u);
    EXPECT_EQ(b.substr((size_t)a->posicion_fichero - 3, 6), std::string("\x04" "A\0" "\x40\x42\x0F", 6));

    // picks: inside "A"'s box (10..12 x 20..20.5); on its border nothing; "B"
    // overlaps "A" from x 10.5 and "A", first in the file, wins
    EXPECT_EQ(txtmovil_busca(lista, 10.2, 20.2), 0);
    EXPECT_EQ(txtmovil_busca(lista, 11, 20.25), 0);
    EXPECT_EQ(txtmovil_busca(lista, 12.3, 20.25), 3);
    EXPECT_EQ(txtmovil_busca(lista, 10, 20.25), -1);
    EXPECT_EQ(txtmovil_busca(lista, 11, 20), -1);
    EXPECT_EQ(txtmovil_busca(lista, 5.7, 5.2), 2);   // "V1" drawn at (5.5, 5)
    EXPECT_EQ(txtmovil_busca(lista, 50, 50), -1);
}

TEST_F(TextosMoviles, MoverEscribeElFicheroYAvisaYDeshacerVuelveAlPrincipio)
{
    const std::string antes = fichero();
    ASSERT_TRUE(txtmovil_lee(PLANO, 0, 0, 0, nullptr, &lista));
    txtmovil_edicion_t e;
    txtmovil_empieza(&e, PLANO, lista, recoge);
    ASSERT_TRUE(txtmovil_mueve(&e, 0, 1, 2));   // "A" from (10, 20)
    ASSERT_TRUE(txtmovil_mueve(&e, 2, 1, 2));   // "V1" from (0.5, 0)
    ASSERT_TRUE(txtmovil_mueve(&e, 1, 10, 0));  // "C" from x 80 to 90: the long form
    using A = std::tuple<std::string, double, double>;
    EXPECT_EQ(avisados, (std::vector<A>{A{"(NULL)", 11, 22}, A{"K", 1.5, 2}, A{"(NULL)", 90, 5}}));
    // the file read whole again, with the texts at their new places
    array_t *otra = nullptr;
    ASSERT_TRUE(txtmovil_lee(PLANO, 0, 0, 0, nullptr, &otra));
    ASSERT_EQ(arr_GetNumElementos(otra), 4u);
    EXPECT_DOUBLE_EQ(txtmovil_texto(otra, 0)->desp_x, 11);
    EXPECT_DOUBLE_EQ(txtmovil_texto(otra, 0)->desp_y, 22);
    EXPECT_DOUBLE_EQ(txtmovil_texto(otra, 1)->desp_x, 90);
    EXPECT_DOUBLE_EQ(txtmovil_texto(otra, 2)->desp_x, 1.5);
    EXPECT_DOUBLE_EQ(txtmovil_texto(otra, 2)->desp_y, 2);
    EXPECT_DOUBLE_EQ(txtmovil_texto(otra, 3)->desp_x, 10.5);
    txtmovil_libera_lista(&otra);
    EXPECT_NE(UnidadPrueba::lee(unidad.en(PLANO_LINUX)).size(), antes.size());   // 4 bytes more

    avisados.clear();
    ASSERT_TRUE(txtmovil_deshaz(&e));
    EXPECT_EQ(avisados, (std::vector<A>{A{"(NULL)", 10, 20}, A{"K", 0.5, 0}, A{"(NULL)", 80, 5}}));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en(PLANO_LINUX)), antes);
}

// The file changed under the edit (its trailer cut): the move is refused,
// the text stays, the caller hears nothing, and the user is told the file.
TEST_F(TextosMoviles, UnaEscrituraFallidaNoMueveNiAvisa)
{
    const std::string antes = fichero();
    ASSERT_TRUE(txtmovil_lee(PLANO, 0, 0, 0, nullptr, &lista));
    txtmovil_edicion_t e;
    txtmovil_empieza(&e, PLANO, lista, recoge);
    UnidadPrueba::escribe(unidad.en(PLANO_LINUX), antes.substr(0, antes.size() - 2));
    EXPECT_FALSE(txtmovil_mueve(&e, 0, 1, 2));
    EXPECT_TRUE(avisados.empty());
    EXPECT_DOUBLE_EQ(txtmovil_texto(lista, 0)->desp_x, 10);
    EXPECT_TRUE(e.movidos.empty());
    bool nombrado = false;
    for (int i = 0; i < plat_caja_num_mostradas(); i++)
        nombrado = nombrado || std::string(plat_caja_mostrada(i)->texto).find("no se ha movido") != std::string::npos;
    EXPECT_TRUE(nombrado);
}

TEST_F(TextosMoviles, SinTextosNoHayListaYLosDanyadosSeNombran)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_linea(s, 0, 0, 1, 1);
    vplan_cierra_salida(s);
    ASSERT_TRUE(txtmovil_lee(PLANO, 0, 0, 0, nullptr, &lista));
    EXPECT_EQ(lista, nullptr);

    const std::string bueno = fichero();
    // the keyed text's record starts after the line, "A" and "C" and the attributes
    const size_t clave = bueno.find(std::string("\x0E" "V1", 3));
    ASSERT_NE(clave, std::string::npos);
    std::string largo = bueno.substr(0, clave) + "\x04" + std::string(600, 'a') + std::string(1, '\0') +
                        bueno.substr(clave + 1);
    struct Caso {
        const char *que;
        std::string bytes;
        bool existe;
    } casos[] = {
        {"missing", "", false},
        {"empty", "", true},
        {"cut inside the keyed text", bueno.substr(0, clave + 6), true},
        {"code 0x20 between records", bueno.substr(0, clave) + "\x20" + bueno.substr(clave), true},
        {"a text of 600 bytes", largo, true},
        {"without its trailer", bueno.substr(0, bueno.size() - 1), true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        std::filesystem::remove(unidad.en(PLANO_LINUX));
        if (c.existe) UnidadPrueba::escribe(unidad.en(PLANO_LINUX), c.bytes);
        const int cajas = plat_caja_num_mostradas();
        array_t *l = reinterpret_cast<array_t *>(1);
        EXPECT_FALSE(txtmovil_lee(PLANO, 0, 0, 0, nullptr, &l));
        EXPECT_EQ(l, nullptr);
        ASSERT_EQ(plat_caja_num_mostradas(), cajas + 1);
        const std::string t = plat_caja_mostrada(cajas)->texto;
        EXPECT_NE(t.find("E.FPL"), std::string::npos) << t;
        EXPECT_NE(t.find("byte"), std::string::npos) << t;
    }
}


// The edit dialog's clicks: a plain text picked inside its box (where "B"
// lies over "A", "A" wins) and put by (1, 2) is reported with no key at
// (11, 22); the keyed text with displacement (0.5, 0) put by (1, 2) with its
// key at (1.5, 2); a click on no text holds nothing; the second button lets
// a held text go unmoved; undo reports both first places again and leaves
// the plot file as it was.
TEST_F(TextosMoviles, ElDialogoMueveLosTextosYDeshaceLosMovimientos)
{
    const std::string antes = fichero();
    dlgedit_t e{};
    e.elegido = -1;
    ASSERT_TRUE(txtmovil_lee(PLANO, 0, 0, 0, nullptr, &e.lista));
    txtmovil_empieza(&e.edicion, PLANO, e.lista, recoge);
    EXPECT_FALSE(dlgedit_pulsa(&e, 50, 50));   // no text there
    EXPECT_EQ(e.elegido, -1);
    ASSERT_TRUE(dlgedit_pulsa(&e, 10.6, 20.2));
    EXPECT_EQ(e.elegido, 0);
    ASSERT_TRUE(dlgedit_pulsa(&e, 11.6, 22.2));
    ASSERT_TRUE(dlgedit_pulsa(&e, 5.8, 5.2));
    EXPECT_EQ(e.elegido, 2);
    dlgedit_suelta_sin_mover(&e);
    EXPECT_EQ(e.elegido, -1);
    ASSERT_TRUE(dlgedit_pulsa(&e, 5.8, 5.2));
    ASSERT_TRUE(dlgedit_pulsa(&e, 6.8, 7.2));
    ASSERT_EQ(avisados.size(), 2u);
    EXPECT_EQ(std::get<0>(avisados[0]), "(NULL)");
    EXPECT_NEAR(std::get<1>(avisados[0]), 11, 1e-6);
    EXPECT_NEAR(std::get<2>(avisados[0]), 22, 1e-6);
    EXPECT_EQ(std::get<0>(avisados[1]), "K");
    EXPECT_NEAR(std::get<1>(avisados[1]), 1.5, 1e-6);
    EXPECT_NEAR(std::get<2>(avisados[1]), 2, 1e-6);
    EXPECT_NE(UnidadPrueba::lee(unidad.en(PLANO_LINUX)), antes);
    ASSERT_TRUE(dlgedit_deshaz(&e));
    ASSERT_EQ(avisados.size(), 4u);
    EXPECT_NEAR(std::get<1>(avisados[2]) + std::get<1>(avisados[3]), 10 + 0.5, 1e-6);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en(PLANO_LINUX)), antes);
    txtmovil_libera_lista(&e.lista);
}

}   // namespace
