// Tests of the worst-case sets: the stored bytes of a set read into
// vertices of weight 1 with empty edge and triangle lists, the skip that
// reads exactly 2 + 24 n bytes, the set that runs past the end of another
// program's file (refused naming the file, nothing allocated), and the
// release that leaves the lists empty.
#include "pilpesim.h"

#include <gtest/gtest.h>

#include "prueba_datos.h"
#include "prueba_informes.h"
#include "prueba_resultados.h"
#include "velkio.h"

#define MODULO_FUENTE "pilpesim_test"

namespace {

class Pesimos : public PruebaCajas {
protected:
    FILE *abre(const std::string &bytes)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/P.EPP"), bytes);
        f = lc_fopen("\\usr\\VELK\\P.EPP", "rb", MODULO_FUENTE, __LINE__);
        return f;
    }
    void TearDown() override
    {
        if (f != NULL) lc_fclose(f);
        PruebaCajas::TearDown();
    }
    FILE *f = NULL;
};

TEST_F(Pesimos, LosBytesDeUnConjuntoSonSusVertices)
{
    const std::string bytes = prueba_bytes({2, 0}) + prueba_le64(25.0) + prueba_le64(1.5) + prueba_le64(0.0) +
                              prueba_le64(-3.0) + prueba_le64(0.0) + prueba_le64(2.25);
    EXPECT_EQ(prueba_epp_conjunto({{25.0, 1.5, 0.0}, {-3.0, 0.0, 2.25}}), bytes);
    abre(bytes + prueba_bytes({0, 0}));
    pesimos_t p;
    ASSERT_EQ(pilpesim_lee(&p, f), CIERTO);
    ASSERT_EQ(p.vertices.numero, 2u);
    const vertice_pesimo_t esperados[] = {{1.0, 25.0, 1.5, 0.0}, {1.0, -3.0, 0.0, 2.25}};
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(p.vertices.lista[i].peso, esperados[i].peso);
        EXPECT_EQ(p.vertices.lista[i].N, esperados[i].N);
        EXPECT_EQ(p.vertices.lista[i].Mx, esperados[i].Mx);
        EXPECT_EQ(p.vertices.lista[i].My, esperados[i].My);
    }
    EXPECT_EQ(p.aristas.numero, 0u);
    EXPECT_EQ(p.aristas.lista, nullptr);
    EXPECT_EQ(p.triangulos.numero, 0u);
    EXPECT_EQ(p.triangulos.lista, nullptr);
    EXPECT_EQ(lc_ftell(f), 50);
    // the empty set that follows has no array
    pesimos_t vacio;
    ASSERT_EQ(pilpesim_lee(&vacio, f), CIERTO);
    EXPECT_EQ(vacio.vertices.numero, 0u);
    EXPECT_EQ(vacio.vertices.lista, nullptr);
    pilpesim_libera(&p);
    EXPECT_EQ(p.vertices.numero, 0u);
    EXPECT_EQ(p.vertices.lista, nullptr);
}

TEST_F(Pesimos, SaltarUnConjuntoLee2Mas24nBytes)
{
    for (uint16_t n : {0, 1, 3}) {
        prueba_conjunto_t c(n, prueba_vertice_t{1.0, 2.0, 3.0});
        abre(prueba_bytes({9}) + prueba_epp_conjunto(c) + prueba_epp_conjunto({{7, 7, 7}}));
        lc_fseek(f, 1, SEEK_SET);
        ASSERT_EQ(pilpesim_lee(NULL, f), CIERTO);
        EXPECT_EQ(lc_ftell(f), 1 + 2 + 24 * n) << n;
        lc_fclose(f);
        f = NULL;
    }
}

TEST_F(Pesimos, UnConjuntoQuePasaDelFinalSeRechazaNombrandoElFichero)
{
    const std::string dos = prueba_epp_conjunto({{1, 2, 3}, {4, 5, 6}});
    struct {
        const char *caso;
        std::string bytes;
    } casos[] = {
        {"un solo byte", prueba_bytes({5})},
        {"cinco vertices y dos guardados", prueba_bytes({5, 0}) + dos.substr(2)},
        {"un byte de menos", dos.substr(0, dos.size() - 1)},
        {"cuenta maxima", prueba_bytes({0xFF, 0xFF}) + dos.substr(2)},
    };
    for (const auto &c : casos) {
        abre(c.bytes);
        for (bool con_registro : {true, false}) {
            pesimos_t p;
            BOOL r = CIERTO;
            std::vector<std::string> avisos = prueba_informes([&] { r = pilpesim_lee(con_registro ? &p : NULL, f); });
            EXPECT_EQ(r, FALSO) << c.caso;
            ASSERT_EQ(avisos.size(), 1u) << c.caso;
            EXPECT_NE(avisos[0].find("P.EPP"), std::string::npos) << avisos[0];
            if (con_registro) {
                EXPECT_EQ(p.vertices.numero, 0u) << c.caso;
                EXPECT_EQ(p.vertices.lista, nullptr) << c.caso;
            }
            EXPECT_EQ(lc_ftell(f), 0) << c.caso;
        }
        lc_fclose(f);
        f = NULL;
    }
}

}  // namespace
