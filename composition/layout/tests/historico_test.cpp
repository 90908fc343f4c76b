// Tests of the history of a sheet's free zones: the names its files take
// from the composition's counter, states appended and read back, the last
// one taken back into a new file and a prefix copied, the text form inside
// a sheet's record and its damaged inputs, a history file that is missing
// or cut short, and the check of the states under PATA.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "historico.h"
#include "poliarray.h"
#include "prueba_composicion.h"
#include "velkstr.h"

namespace {

std::string directorio_prueba()
{
    std::string plantilla = ::testing::TempDir() + "historicoXXXXXX";
    char *d = mkdtemp(plantilla.data());
    return d != NULL ? std::string(d) : std::string();
}

bool existe(const std::string &r) { return access(r.c_str(), F_OK) == 0; }

// The state after k drawings: k + 1 zones, squares of side 1 at x = 0, 2, 4 ...
void estado(prueba_zonas_t *z, int k)
{
    for (int i = 0; i <= k; i++) z->anyade(prueba_rectangulo(2 * i, 0, 2 * i + 1, 1 + k), POLIARRAY_ZONA_DIBUJO);
}

// State i as its number of zones and their height.
std::vector<double> resumen(const historico_t *h, uint32_t i)
{
    prueba_zonas_t z;
    std::string error;
    if (!historico_lee_estado(h, i, z.zonas, z.claves, NULL, &error)) return {-1};
    const uint32_t n = arr_GetNumElementos(z.zonas);
    double x = 0, y1 = 0;
    arr_GetPunto2D((const array_t *)arr_GetPuntero(z.zonas, n - 1), 2, &x, &y1);
    return {double(n), y1};
}

class Historico : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = directorio_prueba();
        ASSERT_FALSE(dir.empty());
    }
    // A history of three states, 1, 2 and 3 zones.
    historico_t *tres_estados()
    {
        historico_t *h = historico_crea();
        for (int k = 0; k < 3; k++) {
            prueba_zonas_t z;
            estado(&z, k);
            EXPECT_TRUE(historico_anyade(h, z.zonas, z.claves, &contador, dir.c_str()));
        }
        return h;
    }
    std::string dir;
    uint32_t contador = 7;
};

TEST_F(Historico, NombresDeLosFicheros)
{
    char *n = historico_nuevo_nombre(&contador, dir.c_str());
    EXPECT_EQ(std::string(n), dir + "/pla7.his");
    EXPECT_EQ(contador, 8u);
    cad_libera(n);
    // Past 65535 the first free name, the counter left as it is.
    FILE *f = fopen((dir + "/pla0.his").c_str(), "wb");
    fclose(f);
    contador = 65536;
    n = historico_nuevo_nombre(&contador, dir.c_str());
    EXPECT_EQ(std::string(n), dir + "/pla1.his");
    EXPECT_EQ(contador, 65536u);
    cad_libera(n);
    // A directory of any depth.
    const std::string hondo = dir + "/" + std::string(300, 'd');
    contador = 3;
    n = historico_nuevo_nombre(&contador, hondo.c_str());
    EXPECT_EQ(std::string(n), hondo + "/pla3.his");
    cad_libera(n);
}

TEST_F(Historico, EstadosAnyadidosYLeidos)
{
    historico_t *h = tres_estados();
    ASSERT_EQ(historico_num_estados(h), 3u);
    EXPECT_EQ(std::string(h->nom_fich_esp_libre), dir + "/pla7.his");
    EXPECT_EQ(arr_GetLong(h->direcciones, 0), 0);
    for (uint32_t i = 0; i < 3; i++) EXPECT_EQ(resumen(h, i), (std::vector<double>{double(i + 1), double(i + 1)})) << i;
    // A state past the list is refused, the lists left empty.
    prueba_zonas_t z;
    std::string error;
    EXPECT_FALSE(historico_lee_estado(h, 3, z.zonas, z.claves, NULL, &error));
    EXPECT_EQ(arr_GetNumElementos(z.zonas), 0u);
    historico_borra_fichero(h);
    EXPECT_FALSE(existe(dir + "/pla7.his"));
    historico_libera(&h);
    EXPECT_EQ(h, nullptr);
}

TEST_F(Historico, QuitarElUltimoLlevaAUnFicheroNuevo)
{
    historico_t *h = tres_estados();
    const int32_t p0 = arr_GetLong(h->direcciones, 0), p1 = arr_GetLong(h->direcciones, 1);
    ASSERT_TRUE(historico_quita_ultimo(h, &contador, dir.c_str()));
    ASSERT_EQ(historico_num_estados(h), 2u);
    EXPECT_EQ(arr_GetLong(h->direcciones, 0), p0);
    EXPECT_EQ(arr_GetLong(h->direcciones, 1), p1);
    EXPECT_EQ(std::string(h->nom_fich_esp_libre), dir + "/pla8.his");
    EXPECT_FALSE(existe(dir + "/pla7.his"));
    EXPECT_EQ(resumen(h, 1), (std::vector<double>{2, 2}));
    historico_borra_fichero(h);
    historico_libera(&h);
}

TEST_F(Historico, CopiaDeUnPrefijo)
{
    historico_t *h = tres_estados();
    historico_t *nuevo = historico_crea();
    ASSERT_TRUE(historico_copia_prefijo(nuevo, h, 0, &contador, dir.c_str()));
    EXPECT_EQ(historico_num_estados(nuevo), 1u);
    EXPECT_EQ(std::string(nuevo->nom_fich_esp_libre), dir + "/pla8.his");
    EXPECT_EQ(resumen(nuevo, 0), (std::vector<double>{1, 1}));
    // The source is untouched; a prefix past its states is refused.
    EXPECT_EQ(historico_num_estados(h), 3u);
    EXPECT_EQ(resumen(h, 2), (std::vector<double>{3, 3}));
    historico_t *otro = historico_crea();
    EXPECT_FALSE(historico_copia_prefijo(otro, h, 3, &contador, dir.c_str()));
    EXPECT_EQ(otro->nom_fich_esp_libre, nullptr);
    // A copy refers to the same file.
    historico_t *copia = historico_crea();
    historico_copia(copia, h);
    EXPECT_EQ(resumen(copia, 1), (std::vector<double>{2, 2}));
    for (historico_t *x : {h, nuevo, otro, copia}) historico_libera(&x);
}

TEST_F(Historico, FicheroQueFaltaOCortado)
{
    historico_t *h = tres_estados();
    const std::string nombre = h->nom_fich_esp_libre;
    // Cut short inside the last state.
    ASSERT_EQ(truncate(nombre.c_str(), arr_GetLong(h->direcciones, 2) + 10), 0);
    prueba_zonas_t z;
    std::string error;
    EXPECT_FALSE(historico_lee_estado(h, 2, z.zonas, z.claves, NULL, &error));
    EXPECT_NE(error.find("pla7.his"), std::string::npos) << error;
    EXPECT_EQ(arr_GetNumElementos(z.zonas), 0u);
    EXPECT_EQ(resumen(h, 1), (std::vector<double>{2, 2}));
    // The last state cannot be taken back from a damaged file: nothing changes.
    historico_t *otro = historico_crea();
    historico_copia(otro, h);
    remove(nombre.c_str());
    error.clear();
    EXPECT_FALSE(historico_lee_estado(h, 0, z.zonas, z.claves, NULL, &error));
    EXPECT_NE(error.find("pla7.his"), std::string::npos) << error;
    EXPECT_FALSE(historico_quita_ultimo(h, &contador, dir.c_str()));
    EXPECT_EQ(historico_num_estados(h), 3u);
    EXPECT_EQ(std::string(h->nom_fich_esp_libre), nombre);
    for (historico_t *x : {h, otro}) historico_libera(&x);
}

TEST_F(Historico, FormaDeTextoYSusDanyos)
{
    historico_t *h = tres_estados();
    FILE *f = tmpfile();
    historico_graba(h, f);
    rewind(f);
    std::string texto;
    int c;
    while ((c = fgetc(f)) != EOF) texto += (char)c;
    fclose(f);
    const std::string p1 = std::to_string(arr_GetLong(h->direcciones, 1)), p2 = std::to_string(arr_GetLong(h->direcciones, 2));
    EXPECT_EQ(texto, dir + "/pla7.his\t\n3\t\n0\t\n" + p1 + "\t\n" + p2 + "\t\n");
    struct Caso {
        const char *nombre;
        std::string texto;
        bool bien;
    };
    const Caso casos[] = {
        {"sano", texto, true},
        {"sin estados", "pla1.his\t\n0\t\n", false},
        {"sin fichero", "\t\n1\t\n0\t\n", false},
        {"cuenta mas alla del fichero", "pla1.his\t\n9\t\n0\t\n", false},
        {"posiciones que no crecen", "pla1.his\t\n2\t\n40\t\n40\t\n", false},
        {"fichero que no es un historico", "/usr/VELK/OBRA.DAT\t\n1\t\n0\t\n", false},
        {"nombre de historico sin numero", "plax.his\t\n1\t\n0\t\n", false},
        {"posicion negativa", "pla1.his\t\n1\t\n-4\t\n", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        FILE *g = tmpfile();
        fwrite(k.texto.data(), 1, k.texto.size(), g);
        rewind(g);
        ctxt_t t;
        ASSERT_TRUE(ctxt_abre(&t, g, "COMPOSIC.CMP"));
        historico_t *leido = historico_crea();
        EXPECT_EQ(historico_lee(leido, &t), k.bien ? CIERTO : FALSO) << t.error;
        if (k.bien) {
            EXPECT_EQ(historico_num_estados(leido), 3u);
            EXPECT_EQ(resumen(leido, 2), (std::vector<double>{3, 3}));
        } else {
            EXPECT_NE(t.error.find("COMPOSIC.CMP, línea"), std::string::npos) << t.error;
            EXPECT_EQ(leido->nom_fich_esp_libre, nullptr);
            EXPECT_EQ(historico_num_estados(leido), 0u);
        }
        historico_libera(&leido);
        ctxt_cierra(&t);
        fclose(g);
    }
    historico_libera(&h);
}

TEST_F(Historico, ConPataUnEstadoQueSeSolapaNoSeGuarda)
{
    prueba_zonas_t z;
    z.anyade(prueba_rectangulo(0, 0, 4, 4), POLIARRAY_ZONA_DIBUJO);
    z.anyade(prueba_rectangulo(2, 2, 6, 6), POLIARRAY_ZONA_DIBUJO);
    historico_t *h = historico_crea();
    ASSERT_EQ(setenv("PATA", "1", 1), 0);
    EXPECT_FALSE(historico_anyade(h, z.zonas, z.claves, &contador, dir.c_str()));
    EXPECT_EQ(historico_num_estados(h), 0u);
    unsetenv("PATA");
    EXPECT_TRUE(historico_anyade(h, z.zonas, z.claves, &contador, dir.c_str()));
    EXPECT_EQ(historico_num_estados(h), 1u);
    historico_libera(&h);
}

}   // namespace
