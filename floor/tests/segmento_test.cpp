// Tests of the segment lists and of the point-list debug trace.
#include "segmento.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "prueba_informes.h"
#include "velkspy.h"

namespace {

// Checks segment lists by position and the exact bytes of the point trace, both inside a per-test
// directory. The fixture makes that directory current, so a trace written under a relative name
// lands where traza() reads it back. puntos() builds the input lists, and each test frees the
// lists it creates.
class Segmentos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        antes_ = std::filesystem::current_path();
        std::filesystem::current_path(unidad.actual());
    }
    void TearDown() override
    {
        // The current directory belongs to the whole process, so without this later tests would
        // start in this one's directory.
        std::filesystem::current_path(antes_);
        PruebaRegistro::TearDown();
    }
    // Keeps the given order by appending at the tail; the caller releases the list with l_liberar.
    static lista_t *puntos(std::initializer_list<punto_t> ps)
    {
        lista_t *l = l_crear();
        for (const punto_t &p : ps) l_insertar_cola(p_crea(p.x, p.y), l);
        return l;
    }
    std::string traza() { return UnidadPrueba::lee(unidad.en(FD_FICHERO)); }
    std::filesystem::path antes_;
};

TEST_F(Segmentos, ListaPorPosicion)
{
    EXPECT_EQ(seg_num(NULL), 0);
    lista_segmentos_t *l = seg_crea(3);
    EXPECT_EQ(seg_num(l), 3);
    EXPECT_DOUBLE_EQ(seg_origen(2, l)->x, 0.);
    punto_t p = {1., 2.}, q = {3., 4.};
    seg_asigna(&p, &q, 1, l);
    EXPECT_DOUBLE_EQ(seg_origen(1, l)->y, 2.);
    EXPECT_DOUBLE_EQ(seg_extremo(1, l)->x, 3.);
    auto inf = prueba_informes([&] {
        // Positions count from 0, so 3 is one past the end of a three-segment list.
        EXPECT_EQ(seg_extremo(3, l), nullptr);
        seg_asigna(&p, &q, 3, l);
        EXPECT_EQ(seg_origen(0, NULL), nullptr);
    });
    ASSERT_EQ(inf.size(), 3u);
    EXPECT_NE(inf[0].find("pos < lista_segmentos->num_segmentos"), std::string::npos);
    EXPECT_NE(inf[2].find("(lista_segmentos) != NULL"), std::string::npos);
    seg_libera(l);
    // 70000 exceeds USHRT_MAX (65535); the single report expected means that releasing the result
    // adds none.
    inf = prueba_informes([&] { seg_libera(seg_crea(70000)); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("n <= USHRT_MAX"), std::string::npos);
}

TEST_F(Segmentos, TrazaDePuntosYOperaciones)
{
    lista_t *a = puntos({{1., 2.}, {-0.5, 3.25}});
    lista_t *b = puntos({{0., 0.}});
    lista_t *vacia = l_crear();
    fd_puntos(a);
    fd_puntos(vacia);
    EXPECT_EQ(traza(), "2 \r\n1.000000000 2.000000000\r\n-0.500000000 3.250000000\r\n\r\n0 \r\n\r\n");
    // The first operation of the run appends: the point lists stay.
    punto_t p = {1., 1.}, q = {2., 0.5};
    fd_operacion(b, a, &p, &q, 3);
    fd_operacion(b, NULL, NULL, NULL, 9);
    // With only one of the two points given, neither is written: code 6 leaves an empty name line,
    // then the empty list.
    fd_operacion(vacia, NULL, &p, NULL, 6);
    // The literal is split after \xA5 because the following A and D would otherwise be read as
    // more hex digits.
    EXPECT_EQ(traza(),
              "2 \r\n1.000000000 2.000000000\r\n-0.500000000 3.250000000\r\n\r\n0 \r\n\r\n"
              "A\xA5" "ADIR\r\n1 \r\n0.000000000 0.000000000\r\n\r\n"
              "2 \r\n1.000000000 2.000000000\r\n-0.500000000 3.250000000\r\n\r\n"
              "1.000000000 1.000000000\r\n2.000000000 0.500000000\r\n\r\n\r\n"
              "??\r\n1 \r\n0.000000000 0.000000000\r\n\r\n\r\n"
              "\r\n0 \r\n\r\n\r\n");
    // Later point lists append.
    fd_puntos(b);
    // The tail is 31 bytes: 4 for the count line, 25 for the point and 2 for the blank line.
    EXPECT_EQ(traza().substr(traza().size() - 31), "1 \r\n0.000000000 0.000000000\r\n\r\n");
    // A trace that cannot be opened writes nothing and stops nothing.
    std::filesystem::remove(unidad.en(FD_FICHERO));
    // A directory holding the trace's name makes opening it for writing fail.
    std::filesystem::create_directory(unidad.en(FD_FICHERO));
    auto inf = prueba_informes([&] {
        fd_puntos(a);
        fd_operacion(a, b, &p, &q, 0);
    });
    EXPECT_TRUE(inf.empty());
    EXPECT_TRUE(std::filesystem::is_directory(unidad.en(FD_FICHERO)));
    l_liberar(a);
    l_liberar(b);
    l_liberar(vacia);
}

}  // namespace
