// Tests of the reading of simple-drawing entries of the drawings' list: the
// order of the pieces, the contour file's keys, the displacement, and the
// damaged entries refused by file, line and entry.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "dibujos.h"
#include "interior.h"
#include "polidibu.h"
#include "polig.h"
#include "prueba_composicion.h"
#include "prueba_dibujos_lst.h"
#include "prueba_unidad.h"
#include "velkidx.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// The key file is created afresh at this path by the fixture below, with keys of 40 characters.
// That width is the limit the too-long key case runs into.
const char *const CONTORNOS = "/usr/VELK/CONTORNO";

// Gives a test its own empty outline file, open for writing. The order of the members matters:
// unidad is built before f is opened, and it is destroyed only after the destructor body has
// closed f.
struct fichero_contornos {
    UnidadPrueba unidad;
    idx_fichero_t *f = nullptr;
    fichero_contornos()
    {
        prueba_escribe_fuente_composicion(unidad);   // the labels are fitted with the plot font
        idx_crea_fichero(CONTORNOS, 40);
        f = idx_abre_exigiendo(CONTORNOS, IDX_FICH_ESCRITURA, FALSO);
    }
    ~fichero_contornos()
    {
        // This also runs when an ASSERT leaves the test early, so tests never close the file
        // themselves. f is still null if the opening gave nothing.
        if (f != nullptr) idx_cierra_abierto(f);
    }
    bool tiene(const char *clave) const
    {
        // Keys are looked up in the padded form that idx_clave_rellena returns. That buffer
        // belongs to the caller and is released with mem_free.
        char *c = idx_clave_rellena(f, clave);
        const bool r = idx_existe_clave(f, c);
        mem_free(c);
        return r;
    }
    // The stored outline of a key, as (x, y) pairs; empty when missing.
    std::vector<std::pair<double, double>> contorno(const char *clave, std::string *nombre)
    {
        char *c = idx_clave_rellena(f, clave);
        array_t *p = NULL;
        char *n = NULL;
        std::vector<std::pair<double, double>> r;
        // On success the point array and the name belong to this function, which copies both out
        // and then frees them. When the key is missing, *nombre is left as it was.
        if (polig_lee_idx(f, c, &p, &n)) {
            for (uint32_t i = 0; i < arr_GetNumElementos(p); i++) {
                double x, y;
                arr_GetPunto2D(p, i, &x, &y);
                r.push_back({x, y});
            }
            *nombre = n;
            arr_Destruir(p);
            cad_libera(n);
        }
        mem_free(c);
        return r;
    }
};

// Reads the kind line and the entry; the reader's error in *error.
BOOL lee_entrada(const std::string &texto, dibujos_t *d, idx_fichero_t *contornos, std::string *error)
{
    // The text goes through a real temporary file because the reader works on a FILE, and it must
    // be rewound before reading.
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    ctxt_t t;
    uint16_t tipo = 0;
    BOOL ok = ctxt_abre(&t, f, "DIBUJOS.LST") && ctxt_lee_ushort(&t, &tipo) && tipo == 1 &&
              dibujos_lee_lista(d, contornos, &t);
    *error = t.error;
    // The message has to be copied out before this call, while the context is still open.
    ctxt_cierra(&t);
    fclose(f);
    return ok;
}

// Builds a rectangular piece with its lower left corner at (x, y). The outline's name is derived
// from the path, so a test can tell which piece a stored outline came from.
pieza_lst pieza(const char *fichero, double ancho, double alto, double x = 0, double y = 0)
{
    pieza_lst p;
    p.contorno = prueba_rectangulo_lst(x, y, ancho, alto);
    p.nombre_contorno = std::string("CONTORNO ") + fichero;
    p.fichero = fichero;
    return p;
}

// Paths in the drawing's own piece order, which is how the tests see whether the reader sorted the
// pieces.
std::vector<std::string> claves(const dibujos_t *d)
{
    std::vector<std::string> r;
    for (uint32_t i = 0; i < dibujos_devuelve_num_poligs(d); i++) r.push_back(dibujos_obtener_clave(d, i));
    return r;
}

// The valid entry that the damaged cases start from. Its pieces have areas 2 and 6, so with
// sorting P2 comes before P1. The line numbers in the expected errors depend on this exact layout.
entrada_lst entrada_sana()
{
    entrada_lst e;
    e.nombre = "PILARES";
    e.piezas = {pieza("\\OBRA\\P1.FPL", 2, 1), pieza("\\OBRA\\P2.FPL", 3, 2)};
    return e;
}

}   // namespace

TEST(ListaDeDibujos, LasPiezasVanPorAreaDecrecienteSalvoJuntoAlAnterior)
{
    struct caso {
        const char *bandera;
        std::vector<std::string> orden;
    };
    // Areas 2, 5 and 5: the two 5s keep their list order when sorted.
    const std::vector<caso> casos = {
        {"0", {"B.FPL", "C.FPL", "A.FPL"}},
        {"1", {"A.FPL", "B.FPL", "C.FPL"}},
    };
    for (const caso &c : casos) {
        fichero_contornos fc;
        entrada_lst e;
        e.bandera = c.bandera;
        e.piezas = {pieza("A.FPL", 1, 2), pieza("B.FPL", 5, 1), pieza("C.FPL", 1, 5)};
        dibujos_t *d = dibujos_crea_en_familia(0, 0);
        std::string error;
        ASSERT_TRUE(lee_entrada(prueba_entrada_lst(e), d, fc.f, &error)) << error;
        // With flag 0 the areas 2, 5, 5 come out as B, C, A; with flag 1 the list order A, B, C
        // stays.
        EXPECT_EQ(claves(d), c.orden) << "bandera " << c.bandera;
        EXPECT_EQ(d->alinear_con_anterior, c.bandera[0] == '1' ? 1 : 0);
        EXPECT_EQ(d->ocultados, 0u);
        dibujos_destruye(&d);
    }
}

TEST(ListaDeDibujos, UnaClavePorFicheroConOSinUnidadYElPrimerContornoSeQueda)
{
    fichero_contornos fc;
    // The first outline, with a repeated point and one in line on its lower
    // edge, lies at (10, 20) in plot-file coordinates.
    pieza_lst primera = pieza("X:\\OBRA\\P1.FPL", 4, 3, 10, 20);
    // The second (14, 20) is a repeat and (12, 20) lies on the edge from (10, 20) to (14, 20).
    // Dropping both and subtracting (10, 20) turns six points into the four corners of a 4 x 3
    // rectangle at the origin.
    primera.contorno = {{10, 20}, {12, 20}, {14, 20}, {14, 20}, {14, 23}, {10, 23}};
    primera.veces = 2;
    primera.clave = 7;
    primera.datos_tabla = "2, 0, 0.5\n0\n0\nFILAS.FPL";
    entrada_lst a;
    a.piezas = {primera};
    entrada_lst b;
    b.nombre = "OTRO";
    // Same path without the unit, so it leads to the same key, but with a 1 x 1 outline. If the
    // second entry overwrote the first, the stored outline would show it.
    b.piezas = {pieza("\\OBRA\\P1.FPL", 1, 1)};

    dibujos_t *da = dibujos_crea(), *db = dibujos_crea();
    std::string error;
    ASSERT_TRUE(lee_entrada(prueba_entrada_lst(a), da, fc.f, &error)) << error;
    ASSERT_TRUE(lee_entrada(prueba_entrada_lst(b), db, fc.f, &error)) << error;

    std::string nombre;
    const std::vector<std::pair<double, double>> esperado = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    EXPECT_EQ(fc.contorno("\\OBRA\\P1.FPL", &nombre), esperado);
    EXPECT_EQ(nombre, "CONTORNO X:\\OBRA\\P1.FPL");
    // The unit is removed from the key only; the stored name still carries it.
    EXPECT_FALSE(fc.tiene("X:\\OBRA\\P1.FPL"));

    const polidibu_t *p = dibujos_poligono(da, 0);
    // The displacement is what was added to bring the outline's lowest corner to the origin: 10 -
    // 10 = 0 and 20 - 20 = 0.
    EXPECT_EQ(p->despx, -10);
    EXPECT_EQ(p->despy, -20);
    EXPECT_STREQ(p->contorno->nombre, "CONTORNO X:\\OBRA\\P1.FPL");
    EXPECT_STREQ(dibujos_obtener_clave(da, 0), "X:\\OBRA\\P1.FPL");   // the grid keeps the path as read
    // The comparison must find no difference although one path has the unit and the other does
    // not.
    EXPECT_EQ(polidibu_distintos(p, dibujos_poligono(db, 0)), 0);
    EXPECT_EQ(dibujos_aporta_filas_a_la_tabla(da), 1);
    EXPECT_EQ(dibujos_aporta_filas_a_la_tabla(db), 0);
    dibujos_destruye(&da);
    dibujos_destruye(&db);
}

TEST(ListaDeDibujos, LaEtiquetaDeCadaPiezaCabeEnSuContorno)
{
    fichero_contornos fc;
    // "PLANTA 1" is 4.0 long at height 1 in the test font.  In a 10 x 8
    // outline the first height, 8 / 3.2 = 2.5, makes it exactly 10 wide,
    // which leaves no room; the next, a = 3.2 + 0.25, gives 8 / 3.45 (9.275
    // wide), at the lowest, leftmost vertex of the outline moved to (0, 0).
    // A 2 x 20 outline: a = 20 * 4 / 2 = 40, height 0.5, exactly 2 wide;
    // then 20 / 40.25.
    entrada_lst e;
    // Flag 1 keeps the list order, so the loop below can pair piece i with esperado[i].
    e.bandera = "1";
    pieza_lst planta = pieza("PLANTA.FPL", 10, 8, 30, 40);
    planta.nombre_contorno = "PLANTA 1";
    pieza_lst alta = pieza("ALTA.FPL", 2, 20, -5, 7);
    alta.nombre_contorno = "PLANTA 1";
    e.piezas = {planta, alta};
    dibujos_t *d = dibujos_crea();
    std::string error;
    ASSERT_TRUE(lee_entrada(prueba_entrada_lst(e), d, fc.f, &error)) << error;
    const struct {
        double altura;
    } esperado[] = {{8.0 / 3.45}, {20.0 / 40.25}};
    for (uint32_t i = 0; i < 2; i++) {
        const contorno_rotulo_t *c = dibujos_poligono(d, i)->contorno;
        EXPECT_NEAR(c->altura, esperado[i].altura, 1e-9) << i;
        // The length grows in proportion to the height: 4.0 x 8 / 3.45 is about 9.275, under the
        // width of 10, and 4.0 x 20 / 40.25 is about 1.988, under 2.
        EXPECT_NEAR(c->longitud, 4.0 * esperado[i].altura, 1e-9) << i;
        EXPECT_NEAR(c->x, 0.0, 1e-3) << i;
        EXPECT_NEAR(c->y, 0.0, 1e-3) << i;
    }
    dibujos_destruye(&d);
}

// Each damaged text must be refused with the right line, and must leave neither pieces in the
// drawing nor outlines in the file. Some cases damage only the second piece, so the outline of a
// sound first piece may not be stored until the whole entry has been accepted.
TEST(ListaDeDibujos, EntradasDanadasRechazadasSinTocarElFicheroDeContornos)
{
    struct caso {
        const char *nombre;
        std::string texto;
        const char *error;   // the start of the reader's error
    };
    const std::string sana = prueba_entrada_lst(entrada_sana());
    // Applies one change to a fresh copy of the sound entry, so cases never build on each other.
    // The lambdas passed in capture nothing, which lets them convert to a plain function pointer.
    auto con = [](void (*cambia)(entrada_lst &)) {
        entrada_lst e = entrada_sana();
        cambia(e);
        return prueba_entrada_lst(e);
    };
    const std::vector<caso> casos = {
        {"cuenta 0", "1\n0\nPILARES\n0\n", "DIBUJOS.LST, línea 2: dibujo sin piezas"},
        {"cuenta 65535 y tres líneas", "1\n65535\nPILARES\n0\n1\n", "DIBUJOS.LST, línea 2: "},
        {"bandera 2", con([](entrada_lst &e) { e.bandera = "2"; }),
         "DIBUJOS.LST, línea 4: se esperaba 1 o 0 (dibujo PILARES)"},
        {"nombre de 300", con([](entrada_lst &e) { e.nombre = std::string(300, 'N'); }),
         "DIBUJOS.LST, línea 3: nombre de dibujo de más de 79 caracteres"},
        {"contorno de dos puntos", con([](entrada_lst &e) { e.piezas[1].contorno = {{0, 0}, {1, 1}}; }),
         "DIBUJOS.LST, línea 20: contorno de menos de 3 puntos (dibujo PILARES)"},
        {"puntos en línea",
         con([](entrada_lst &e) { e.piezas[1].contorno = {{0, 0}, {1, 1}, {2, 2}, {3, 3}}; }),
         "DIBUJOS.LST, línea 22: contorno de menos de 3 puntos (dibujo PILARES)"},
        {"nombre de contorno de 300",
         con([](entrada_lst &e) { e.piezas[0].nombre_contorno = std::string(300, 'C'); }),
         "DIBUJOS.LST, línea 12: nombre de contorno de más de 255 caracteres (dibujo PILARES)"},
        {"fichero de 300", con([](entrada_lst &e) { e.piezas[0].fichero = std::string(300, 'F'); }),
         "DIBUJOS.LST, línea 13: fichero gráfico de más de 256 caracteres (dibujo PILARES)"},
        {"clave más larga que las del fichero",
         con([](entrada_lst &e) { e.piezas[0].fichero = "C:" + std::string(41, 'F'); }),
         "DIBUJOS.LST, línea 13: fichero gráfico de más de 40 caracteres sin la unidad (dibujo PILARES)"},
    };
    std::vector<caso> todos = casos;
    std::string x = sana;
    x.replace(x.find("2, 0\n"), 5, "x, 0\n");
    todos.push_back({"coordenada x", x, "DIBUJOS.LST, línea 9: número real no válido (dibujo PILARES)"});
    // Cut after every line but the last.
    for (size_t fin = sana.find('\n'); fin + 1 < sana.size(); fin = sana.find('\n', fin + 1))
        todos.push_back({"cortada", sana.substr(0, fin + 1), "DIBUJOS.LST, línea "});

    for (const caso &c : todos) {
        // A new file for each case, because a key left by an earlier one would spoil the check
        // that P1 was not stored.
        fichero_contornos fc;
        dibujos_t *d = dibujos_crea();
        std::string error;
        EXPECT_FALSE(lee_entrada(c.texto, d, fc.f, &error)) << c.nombre;
        // rfind with position 0 matches only at the start, so this is a prefix test. The cut texts
        // need it, as their line number varies with the cut.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.nombre << ": " << error;
        EXPECT_EQ(d->poligonos, nullptr) << c.nombre;
        EXPECT_FALSE(fc.tiene("\\OBRA\\P1.FPL")) << c.nombre;
        dibujos_destruye(&d);
    }
}

namespace {

std::vector<std::pair<double, double>> puntos_de(const array_t *poli)
{
    std::vector<std::pair<double, double>> r;
    for (uint32_t i = 0; i < arr_GetNumElementos(poli); i++) {
        double x, y;
        arr_GetPunto2D(poli, i, &x, &y);
        r.push_back({x, y});
    }
    return r;
}

// Destroys each outline and leaves the list at length 0. The list must be emptied like this
// between calls, since dibujos_obtener_poligonos refuses one that still has elements.
void vacia_poligonos(array_t *polis)
{
    arr_ReducirPunteros(polis, 0, [](void *p) { arr_Destruir((array_t *)p); });
}

}   // namespace

TEST(ListaDeDibujos, ContornosDeLasPiezasDesdeElFicheroDeContornos)
{
    fichero_contornos fc;
    dibujos_t *d = dibujos_crea();
    std::string error;
    ASSERT_TRUE(lee_entrada(prueba_entrada_lst(entrada_sana()), d, fc.f, &error)) << error;
    ASSERT_EQ(claves(d), (std::vector<std::string>{"\\OBRA\\P2.FPL", "\\OBRA\\P1.FPL"}));   // areas 6, 2
    // One plan position per piece, in the drawing's sorted order: (10, 20) goes to P2 and (30, 40)
    // to P1. The outline at (30, 40) is checked after this array has been destroyed.
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(puntos, 10, 20);
    arr_AnyadirPunto2D(puntos, 30, 40);
    dibujos_asigna_plano(d, 0, puntos);
    arr_Destruir(puntos);
    // Index 0 is P2 after sorting, so only P1 stays visible.
    dibujos_oculta(d, 0);

    array_t *polis = arr_Crear(0, elem_PUNTERO, 0);
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(dibujos_obtener_poligonos_visibles(d, polis, nombres, fc.f));
    ASSERT_EQ(arr_GetNumElementos(polis), 1u);
    // P1's stored corners (0, 0), (2, 0), (2, 1), (0, 1) moved by its plan position (30, 40).
    EXPECT_EQ(puntos_de((array_t *)arr_GetPuntero(polis, 0)),
              (std::vector<std::pair<double, double>>{{30, 40}, {32, 40}, {32, 41}, {30, 41}}));
    ASSERT_EQ(arr_GetNumElementos(nombres), 1u);
    EXPECT_STREQ(arr_GetCADENA(nombres, 0), "CONTORNO \\OBRA\\P1.FPL");

    // A list that is not empty is refused as it is.
    EXPECT_FALSE(dibujos_obtener_poligonos(d, polis, NULL, 0, fc.f));
    EXPECT_EQ(arr_GetNumElementos(polis), 1u);
    vacia_poligonos(polis);

    // Every piece, the hidden one too, from (0, 0).
    ASSERT_TRUE(dibujos_obtener_poligonos(d, polis, NULL, 0, fc.f));
    ASSERT_EQ(arr_GetNumElementos(polis), 2u);
    EXPECT_EQ(puntos_de((array_t *)arr_GetPuntero(polis, 0)),
              (std::vector<std::pair<double, double>>{{0, 0}, {3, 0}, {3, 2}, {0, 2}}));
    EXPECT_EQ(puntos_de((array_t *)arr_GetPuntero(polis, 1)),
              (std::vector<std::pair<double, double>>{{0, 0}, {2, 0}, {2, 1}, {0, 1}}));
    vacia_poligonos(polis);

    // A piece whose outline is not in the file: nothing comes back.
    polidibu_t *sin = polidibu_crea();
    // No entry ever stored this path, so its key has no outline. The piece is appended straight to
    // the drawing's list and becomes index 2, behind two that can be read.
    interior_pon_fichero(sin->interior, "C:\\OTRA\\Z.FPL", 1, 0);
    arr_AnyadirPuntero(d->poligonos, sin);
    EXPECT_FALSE(dibujos_obtener_poligonos(d, polis, nombres, 1, fc.f));
    EXPECT_EQ(arr_GetNumElementos(polis), 0u);
    // The failed call must undo what it added for the first two pieces, and no more: the name left
    // by the earlier visible-pieces call is still there.
    EXPECT_EQ(arr_GetNumElementos(nombres), 1u);
    array_t *p = NULL;
    EXPECT_FALSE(dibujos_obtener_poligono(d, 2, 1, fc.f, &p, NULL));
    EXPECT_EQ(p, nullptr);

    // The outlines were already destroyed or never handed over, so the list is empty here and only
    // the list itself remains to be freed.
    arr_Destruir(polis);
    arr_Destruir(nombres);
    dibujos_destruye(&d);
}
