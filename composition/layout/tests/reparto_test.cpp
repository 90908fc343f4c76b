// Tests of the spreading of a finished sheet: the balancing loop over a
// polygon list worked by hand, a row of drawings evened out on an A4 sheet,
// the free-zone history rebuilt at the new places so that the next drawing
// placed lands on nothing, random sheets that keep every drawing inside the
// border and apart, and the sheets with nothing to spread or a piece whose
// outline is missing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "array.h"
#include "cplano.h"
#include "dibujos.h"
#include "formato.h"
#include "historico.h"
#include "interior.h"
#include "midistan.h"
#include "poliarray.h"
#include "polidibu.h"
#include "polig.h"
#include "polig_c.h"
#include "prueba_composicion.h"
#include "prueba_unidad.h"
#include "velkidx.h"
#include "velkspy.h"

namespace {

// A4 without title block: the usable area is 26.7 x 20 from (2.5, 0.5).
const double X0 = 2.5, Y0 = 0.5, X1 = 29.2, Y1 = 20.5;

class Reparto : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    std::string dir;
    uint32_t contador = 0;
    formarray_t *formatos = nullptr, *falsos = nullptr;
    idx_fichero_t *contornos = nullptr;
    struct Pieza {
        std::string clave;
        double ancho, alto;
    };
    std::vector<Pieza> piezas;

public:
    const formarray_t *formatos_() const { return formatos; }
    const formarray_t *falsos_() const { return falsos; }
    uint32_t *contador_() { return &contador; }
    const char *dir_() const { return dir.c_str(); }
    dibujos_t *dibujo_(const std::string &clave, double ancho, double alto, double x, double y)
    {
        return dibujo(clave, ancho, alto, x, y);
    }

protected:

    void SetUp() override
    {
        std::string plantilla = ::testing::TempDir() + "repartoXXXXXX";
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        dir = plantilla;
        formatos = formarray_crea_falso();
        formarray_anyade_formato(formatos, formato_crea("A4", 297, 210));
        falsos = formarray_crea_falso();
        idx_crea_fichero("/usr/VELK/CONTORNO", 40);
        contornos = idx_abre_exigiendo("/usr/VELK/CONTORNO", IDX_FICH_ESCRITURA, FALSO);
        ASSERT_NE(contornos, nullptr);
    }
    void TearDown() override
    {
        idx_cierra_abierto(contornos);
        formarray_destruye(&formatos);
        formarray_destruye(&falsos);
        std::filesystem::remove_all(dir);
    }
    // A drawing of one rectangular piece at (x, y); with guardar its
    // outline goes to the contour file.
    dibujos_t *dibujo(const std::string &clave, double ancho, double alto, double x, double y, bool guardar = true)
    {
        if (guardar) {
            char *c = idx_clave_rellena(contornos, clave.c_str());
            array_t *r = prueba_rectangulo(0, 0, ancho, alto);
            EXPECT_TRUE(polig_graba_idx(contornos, c, r, clave.c_str()));
            arr_Destruir(r);
            mem_free(c);
            piezas.push_back({clave, ancho, alto});
        }
        dibujos_t *d = dibujos_crea_en_familia(0, 0);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        polidibu_t *pz = polidibu_crea();
        interior_pon_fichero(pz->interior, clave.c_str(), 0, 0);
        pz->x = x;
        pz->y = y;
        arr_AnyadirPuntero(d->poligonos, pz);
        return d;
    }
    const Pieza &pieza(const polidibu_t *q) const
    {
        const std::string c = interior_obtener_clave(q->interior);
        for (const Pieza &p : piezas)
            if (p.clave == c) return p;
        ADD_FAILURE() << c;
        return piezas.front();
    }
    // Every visible piece inside the usable area, none over another.
    void comprueba_sin_solapes(const cplano_t *p)
    {
        struct Caja {
            double x0, y0, x1, y1;
        };
        std::vector<Caja> cajas;
        for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
            const dibujos_t *d = cplano_dibujo(p, j);
            for (uint32_t k = 0; k < arr_GetNumElementos(d->poligonos); k++) {
                const polidibu_t *q = dibujos_poligono(d, k);
                if (q->oculto) continue;
                const Pieza &z = pieza(q);
                cajas.push_back({q->x, q->y, q->x + z.ancho, q->y + z.alto});
            }
        }
        const double t = 1e-4;
        for (size_t a = 0; a < cajas.size(); a++) {
            const Caja &c = cajas[a];
            EXPECT_TRUE(c.x0 >= X0 - t && c.x1 <= X1 + t && c.y0 >= Y0 - t && c.y1 <= Y1 + t)
                << "piece " << a << " at (" << c.x0 << ", " << c.y0 << ") leaves the border";
            for (size_t b = a + 1; b < cajas.size(); b++) {
                const Caja &o = cajas[b];
                EXPECT_TRUE(o.x0 >= c.x1 - t || o.x1 <= c.x0 + t || o.y0 >= c.y1 - t || o.y1 <= c.y0 + t)
                    << "pieces " << a << " (" << c.x0 << ", " << c.y0 << ") and " << b << " (" << o.x0 << ", "
                    << o.y0 << ") overlap";
            }
        }
    }
};

// The polygons of a hand-made sheet, the frame last.
struct Lista {
    array_t *p = arr_Crear(0, elem_PUNTERO, 0);
    array_t *inserc = arr_Crear(0, elem_PUNTO2D, 0);
    array_t *dist = nullptr;
    Lista(std::vector<array_t *> dibujos, array_t *marco)
    {
        for (array_t *d : dibujos) {
            double x, y;
            arr_GetPunto2D(d, 0, &x, &y);
            arr_AnyadirPunto2D(inserc, x, y);
            arr_AnyadirPuntero(p, d);
        }
        arr_AnyadirPuntero(p, marco);
        dist = midistan_crea_distancias(p);
    }
    ~Lista()
    {
        midistan_libera_distancias(&dist);
        poliarray_destruye(&p);
        arr_Destruir(inserc);
    }
    double x(uint32_t i) const
    {
        double a, b;
        arr_GetPunto2D(inserc, i, &a, &b);
        return a;
    }
    double y(uint32_t i) const
    {
        double a, b;
        arr_GetPunto2D(inserc, i, &a, &b);
        return b;
    }
};

}   // namespace

TEST(Equilibrio, ElBucleMueveHastaUnaVueltaSinMovimientos)
{
    // A 10 x 10 square in a 30 x 30 frame, vertically centred (gaps 10 and
    // 10).  Even gaps take half their difference; a gap of 0 takes 0.6 of
    // the other in mode 0.
    struct Caso {
        const char *nombre;
        double x;         // the square's left edge
        int modo;
        uint32_t movidos, pasos, pasadas;
        double x_final;
    };
    const Caso casos[] = {
        {"mode 1, gaps 2 and 18: 8 right", 2, 1, 1, 2, 1, 10},
        {"mode 0, the larger difference is horizontal", 2, 0, 1, 2, 1, 10},
        {"mode 2 leaves the horizontal gaps alone", 2, 2, 0, 1, 0, 2},
        {"mode 0 touching the left: 0.6 x 20 = 12, then back 2", 0, 0, 2, 3, 2, 10},
        {"already even: one step a piece", 10, 0, 0, 1, 0, 10},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Lista l({prueba_rectangulo(c.x, 10, c.x + 10, 20)}, prueba_rectangulo(0, 0, 30, 30));
        uint32_t pasadas = 99, pasos = 99;
        EXPECT_EQ(cplano_equilibra(1, l.dist, l.p, l.inserc, 1, c.modo, &pasadas, &pasos), c.movidos);
        EXPECT_EQ(pasos, c.pasos);
        EXPECT_EQ(pasadas, c.pasadas);
        EXPECT_NEAR(l.x(0), c.x_final, 1e-9);
        EXPECT_NEAR(l.y(0), 10, 1e-9);
        double x0, y0;
        arr_GetPunto2D((const array_t *)arr_GetPuntero(l.p, 0), 0, &x0, &y0);
        EXPECT_NEAR(x0, c.x_final, 1e-9) << "the polygon moves with its point";
    }
    // Three squares in a row already even (gaps of 10 all round): the loop
    // visits each once, from the last, and stops.
    Lista l({prueba_rectangulo(10, 10, 20, 20), prueba_rectangulo(30, 10, 40, 20), prueba_rectangulo(50, 10, 60, 20)},
            prueba_rectangulo(0, 0, 70, 30));
    uint32_t pasadas = 99, pasos = 99;
    EXPECT_EQ(cplano_equilibra(3, l.dist, l.p, l.inserc, 3, 0, &pasadas, &pasos), 0u);
    EXPECT_EQ(pasos, 3u);
    EXPECT_EQ(pasadas, 0u);
}

TEST_F(Reparto, UnaFilaDeDibujosQuedaConHuecosIgualesYElHistoricoEnSuSitio)
{
    // Three 5 x 4 drawings packed in the lower-left corner: after spreading
    // the 26.7 - 15 = 11.7 left over is four horizontal gaps of 2.925 and
    // the 16 over them two of 8, each within the 0.1 the loop leaves.
    cplano_t *p = cplano_crea(0, 4, NULL, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    p->origen_x = 100;   // the composition view's place does not change the sheet's
    p->origen_y = 50;
    for (int i = 0; i < 3; i++)
        ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, dibujo("F" + std::to_string(i) + ".FPL", 5, 4, X0 + 5 * i, Y0),
                                              contornos, &contador, dir.c_str()));
    const std::string antes = p->historico->nom_fich_esp_libre;
    std::string aviso;
    EXPECT_GT(cplano_reparte(p, contornos, formatos, falsos, &contador, dir.c_str(), &aviso), 0u);
    EXPECT_EQ(aviso, "");
    comprueba_sin_solapes(p);
    double izq = X0;
    for (uint32_t j = 0; j < 3; j++) {
        const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), 0);
        const double der = j < 2 ? dibujos_poligono(cplano_dibujo(p, j + 1), 0)->x - (q->x + 5) : X1 - (q->x + 5);
        SCOPED_TRACE(j);
        EXPECT_NEAR(q->x - izq, 2.925, 0.1);
        EXPECT_LE(std::fabs((q->x - izq) - der), 0.1 + 1e-9);
        EXPECT_NEAR(q->y - Y0, 8, 0.1);
        izq = q->x + 5;
    }
    // The history now holds the drawings where they are: a new file, one
    // state a drawing and the first, and the zones free of the drawings
    // (the next 20 x 4 drawing does not fit under or over the row unless
    // it keeps off them).
    EXPECT_NE(p->historico->nom_fich_esp_libre, antes);
    EXPECT_TRUE(std::filesystem::exists(antes)) << "a stored composition may still name it";
    EXPECT_EQ(historico_num_estados(p->historico), 4u);
    ASSERT_TRUE(cplano_coloca_dibujo(p, dibujo("ANCHO.FPL", 20, 4, 0, 0), contornos, &contador, dir.c_str()));
    comprueba_sin_solapes(p);
    cplano_destruye(&p);
}

// A sheet holding one side-by-side group of three 5 x 4 drawings (the head
// on the sheet, the others in its group record) at (4.5, 6.5), (9.5, 6.5),
// (14.5, 6.5).
cplano_t *hoja_con_grupo(Reparto &r, std::vector<dibujos_t *> *miembros)
{
    cplano_t *p = cplano_crea(0, 2, NULL, r.formatos_(), r.falsos_(), r.contador_(), r.dir_());
    dibujos_t *cabeza = nullptr;
    for (int i = 0; i < 3; i++) {
        dibujos_t *d = r.dibujo_("G" + std::to_string(i) + ".FPL", 5, 4, X0 + 2 + 5 * i, Y0 + 6);
        d->plano = 2;
        if (i == 0) {
            cabeza = d;
            EXPECT_TRUE(dibujos_alinea(cabeza, cabeza, 0));
        } else {
            EXPECT_TRUE(dibujos_alinea(cabeza, d, 1));
        }
        miembros->push_back(d);
    }
    cplano_anyade_dibujo(p, cabeza);
    return p;
}

// Dissolving: three drawings of their own at the group's places, in group
// order, no group left, and a history that matches them (the next drawing
// placed lands on none of them).
TEST_F(Reparto, DeshacerUnGrupoDeTresDejaTresDibujosEnSusSitios)
{
    std::vector<dibujos_t *> miembros;
    cplano_t *p = hoja_con_grupo(*this, &miembros);
    uint32_t n = 0;
    ASSERT_TRUE(cplano_num_expandidos(p, &n));
    EXPECT_EQ(n, 3u);
    std::string aviso;
    ASSERT_TRUE(cplano_deshace_grupos(p, contornos, NULL, formatos, falsos, &contador, dir.c_str(), &aviso)) << aviso;
    ASSERT_EQ(cplano_num_dibujos(p), 3u);
    EXPECT_FALSE(cplano_num_expandidos(p, nullptr));
    for (uint32_t j = 0; j < 3; j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        SCOPED_TRACE(j);
        EXPECT_EQ(d->dibujo_alineado, nullptr);
        EXPECT_EQ(d->plano, 2u);
        const polidibu_t *q = dibujos_poligono(d, 0);
        EXPECT_EQ(std::string(interior_obtener_clave(q->interior)), "G" + std::to_string(j) + ".FPL");
        EXPECT_EQ(q->x, X0 + 2 + 5 * j);
        EXPECT_EQ(q->y, Y0 + 6);
    }
    EXPECT_EQ(p->num_poligonos, 3);
    comprueba_sin_solapes(p);
    dibujos_t *otro = dibujo("ANCHO.FPL", 20, 4, 0, 0);
    ASSERT_TRUE(cplano_coloca_dibujo(p, otro, contornos, &contador, dir.c_str()));
    comprueba_sin_solapes(p);
    EXPECT_FALSE(cplano_deshace_grupos(p, contornos, NULL, formatos, falsos, &contador, dir.c_str()));   // none left
    cplano_destruye(&p);
}

// Spreading a sheet with a group dissolves it and evens the gaps along x
// (four of 2.925 within the loop's 0.1), the drawings on their common
// centre line.
TEST_F(Reparto, RepartirUnaHojaConUnGrupoLoDeshaceYRepartePorX)
{
    std::vector<dibujos_t *> miembros;
    cplano_t *p = hoja_con_grupo(*this, &miembros);
    std::string aviso;
    EXPECT_GT(cplano_reparte(p, contornos, formatos, falsos, &contador, dir.c_str(), &aviso), 0u);
    EXPECT_EQ(aviso, "");
    ASSERT_EQ(cplano_num_dibujos(p), 3u);
    comprueba_sin_solapes(p);
    double izq = X0;
    for (uint32_t j = 0; j < 3; j++) {
        const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), 0);
        SCOPED_TRACE(j);
        EXPECT_NEAR(q->x - izq, 2.925, 0.1);
        EXPECT_EQ(q->y, Y0 + 6);
        izq = q->x + 5;
    }
    cplano_destruye(&p);
}

TEST_F(Reparto, ElSiguienteDibujoNoCaeEncimaDeUnoMovido)
{
    // Before spreading, the history keeps B's old place free; a 10 x 8
    // drawing placed there after spreading would cover the moved one.
    cplano_t *p = cplano_crea(0, 1, NULL, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(cplano_coloca_dibujo(p, dibujo("A.FPL", 10, 8, 0, 0), contornos, &contador, dir.c_str()));
    ASSERT_TRUE(cplano_coloca_dibujo(p, dibujo("B.FPL", 10, 8, 0, 0), contornos, &contador, dir.c_str()));
    EXPECT_GT(cplano_reparte(p, contornos, formatos, falsos, &contador, dir.c_str()), 0u);
    comprueba_sin_solapes(p);
    for (const char *c : {"C.FPL", "D.FPL"}) {
        dibujos_t *d = dibujo(c, 10, 8, 0, 0);
        if (!cplano_coloca_dibujo(p, d, contornos, &contador, dir.c_str())) dibujos_destruye(&d);
        comprueba_sin_solapes(p);
    }
    cplano_destruye(&p);
}

TEST_F(Reparto, HojasAlAzarQuedanDentroDelBordeYSinSolapes)
{
    // From 2 to 16 drawings (mode 0 up to ten, by axis above), placed by
    // the free zones, spread, and one more placed after.  A spreading whose
    // moves would lay one drawing over
    // another, is undone; none of these sheets needs that.
    const char *DESHECHO_SOLAPE = "el reparto montaba unos dibujos sobre otros; quedan donde estaban";
    int repartidas = 0;
    std::mt19937 azar(2027);
    std::uniform_real_distribution<double> lado(1.5, 6.0);
    for (int caso = 0; caso < 30; caso++) {
        SCOPED_TRACE(caso);
        cplano_t *p = cplano_crea(0, caso, NULL, formatos, falsos, &contador, dir.c_str());
        ASSERT_NE(p, nullptr);
        const int n = 2 + caso % 15;
        for (int i = 0; i < n; i++) {
            dibujos_t *d = dibujo("R" + std::to_string(caso) + "_" + std::to_string(i) + ".FPL", lado(azar), lado(azar),
                                  0, 0);
            if (!cplano_coloca_dibujo(p, d, contornos, &contador, dir.c_str())) dibujos_destruye(&d);
        }
        std::vector<std::pair<double, double>> antes;
        for (uint32_t j = 0; j < cplano_num_dibujos(p); j++)
            antes.emplace_back(dibujos_poligono(cplano_dibujo(p, j), 0)->x, dibujos_poligono(cplano_dibujo(p, j), 0)->y);
        std::string aviso;
        const uint32_t movidos = cplano_reparte(p, contornos, formatos, falsos, &contador, dir.c_str(), &aviso);
        comprueba_sin_solapes(p);
        // Either spread with its history rebuilt, or, reported, every
        // drawing where it was (the history still theirs).
        if (aviso.empty()) {
            repartidas++;
        } else {
            EXPECT_EQ(movidos, 0u);
            EXPECT_EQ(aviso, "Hoja " + std::to_string(caso) + ": " + DESHECHO_SOLAPE);
            for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
                EXPECT_EQ(dibujos_poligono(cplano_dibujo(p, j), 0)->x, antes[j].first);
                EXPECT_EQ(dibujos_poligono(cplano_dibujo(p, j), 0)->y, antes[j].second);
            }
        }
        dibujos_t *d = dibujo("OTRO" + std::to_string(caso) + ".FPL", 3, 3, 0, 0);
        if (!cplano_coloca_dibujo(p, d, contornos, &contador, dir.c_str())) dibujos_destruye(&d);
        comprueba_sin_solapes(p);
        cplano_destruye(&p);
    }
    EXPECT_EQ(repartidas, 30) << "every sheet is spread with its history";
}

TEST_F(Reparto, ElHistoricoSeRehaceCuandoLosBordesDelPrimeroCruzanLosSiguientes)
{
    // A (12, 8)-(16, 12) first, then B (5, 6)-(9, 14) on its left, across
    // both of A's horizontal edge lines, and C (10, 15)-(18, 18) above it,
    // across both vertical ones: no single line along an edge of A splits
    // the empty sheet without cutting B or C.  The line x = 9 beside B does,
    // and then y = 8 in the part right of it.
    cplano_t *p = cplano_crea(0, 6, NULL, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    cplano_anyade_dibujo(p, dibujo("A.FPL", 4, 4, 12, 8));
    cplano_anyade_dibujo(p, dibujo("B.FPL", 4, 8, 5, 6));
    cplano_anyade_dibujo(p, dibujo("C.FPL", 8, 3, 10, 15));
    ASSERT_TRUE(cplano_rehace_historico(p, contornos, formatos, falsos, &contador, dir.c_str()));
    ASSERT_EQ(historico_num_estados(p->historico), 4u);
    // State k is the usable area less the first k drawings, in usable zones.
    const double areas[] = {0, 16, 16 + 32, 16 + 32 + 24};
    for (uint32_t k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
        ASSERT_TRUE(historico_lee_estado(p->historico, k, zonas, claves, nullptr, nullptr));
        double area = 0;
        for (uint32_t z = 0; z < arr_GetNumElementos(zonas); z++) {
            area += std::fabs(polig_calcula_area((const array_t *)arr_GetPuntero(zonas, z)));
            EXPECT_STRNE(arr_GetCADENA(claves, z), POLIARRAY_NO_USAR);
        }
        EXPECT_NEAR(area, 26.7 * 20 - areas[k], 1e-6);
        poliarray_destruye(&zonas);
        arr_Destruir(claves);
    }
    // The drawings placed next keep off all three.
    for (int i = 0; i < 12; i++) {
        dibujos_t *d = dibujo("N" + std::to_string(i) + ".FPL", 4, 4, 0, 0);
        if (!cplano_coloca_dibujo(p, d, contornos, &contador, dir.c_str())) dibujos_destruye(&d);
    }
    EXPECT_GT(cplano_num_dibujos(p), 3u + 6u);
    comprueba_sin_solapes(p);
    cplano_destruye(&p);
}

TEST_F(Reparto, ElHistoricoSeRehaceEnUnaHojaGrandeDe30DibujosRepartidos)
{
    // The boxes of a large job's A0 sheet of 30 drawings as spreading left
    // them.  Around the seventh every line along its edges, and every line
    // beside it, cuts one of the drawings still to come: the strip between
    // one of its edges and the zone's border is taken out instead.
    const double cajas[30][4] = {
        {3.0912, 40.7199, 63.0912, 80.7199},    {8.5530, 32.4399, 16.6330, 40.4399},
        {4.9430, 20.1379, 20.2430, 32.1379},    {22.2599, 31.4399, 43.8899, 40.4399},
        {5.0420, 11.8360, 13.4420, 19.8360},    {66.0382, 67.0737, 81.9382, 79.0737},
        {22.5749, 22.1379, 43.5749, 31.1379},   {5.1620, 3.4560, 13.3220, 11.4560},
        {15.5573, 5.5690, 31.0073, 17.5690},    {63.1303, 56.0659, 84.9703, 65.0659},
        {84.8852, 69.6190, 93.3652, 77.6190},   {45.9839, 31.8160, 53.9839, 39.8160},
        {65.1555, 41.9665, 80.3055, 53.9665},   {33.1225, 12.8359, 54.5425, 21.8359},
        {96.2417, 69.6190, 104.5617, 77.6190},  {56.0779, 27.1999, 71.8279, 39.1999},
        {85.0262, 57.1703, 107.2862, 66.1703},  {45.9069, 22.8260, 53.9869, 30.8260},
        {76.0932, 27.7958, 91.3932, 39.7958},   {34.8476, 3.4560, 56.4776, 12.4560},
        {82.2927, 43.9665, 90.6927, 51.9665},   {56.7310, 13.7360, 71.7310, 25.7360},
        {92.6798, 44.6541, 113.8898, 53.6541},  {107.4220, 69.2857, 115.6620, 77.2857},
        {95.7541, 29.1379, 111.3541, 41.1379},  {73.9932, 16.5542, 96.0432, 25.5542},
        {60.3929, 4.3680, 68.3929, 12.3680},    {98.3040, 13.0689, 113.4540, 25.0689},
        {72.3864, 5.3126, 93.8064, 14.3126},    {107.3660, 57.5036, 115.6860, 65.5036},
    };
    formarray_t *a0 = formarray_crea_falso();
    formarray_anyade_formato(a0, formato_crea("A0", 1189, 841));   // usable 115.9 x 83.1 from (2.5, 0.5)
    cplano_t *p = cplano_crea(0, 7, NULL, a0, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    double ocupada = 0;
    for (int i = 0; i < 30; i++) {
        const double *c = cajas[i];
        cplano_anyade_dibujo(p, dibujo("G" + std::to_string(i) + ".FPL", c[2] - c[0], c[3] - c[1], c[0], c[1]));
        ocupada += (c[2] - c[0]) * (c[3] - c[1]);
    }
    ASSERT_TRUE(cplano_rehace_historico(p, contornos, a0, falsos, &contador, dir.c_str()));
    ASSERT_EQ(historico_num_estados(p->historico), 31u);
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(historico_lee_estado(p->historico, 30, zonas, claves, nullptr, nullptr));
    double libre = 0;
    for (uint32_t z = 0; z < arr_GetNumElementos(zonas); z++) {
        libre += std::fabs(polig_calcula_area((const array_t *)arr_GetPuntero(zonas, z)));
        EXPECT_STRNE(arr_GetCADENA(claves, z), POLIARRAY_NO_USAR);
    }
    EXPECT_NEAR(libre, 115.9 * 83.1 - ocupada, 1e-3);
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    cplano_destruye(&p);
    formarray_destruye(&a0);
}

TEST_F(Reparto, SinNadaQueRepartirOConUnContornoQueFaltaNadaCambia)
{
    // Only the border: nothing to do.
    cplano_t *p = cplano_crea(0, 2, NULL, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    std::string aviso;
    EXPECT_EQ(cplano_reparte(p, contornos, formatos, falsos, &contador, dir.c_str(), &aviso), 0u);
    EXPECT_EQ(cplano_reparte_grupos_deshechos(p, contornos, formatos, falsos, &contador, dir.c_str(), &aviso), 0u);
    EXPECT_EQ(aviso, "");
    // Only hidden pieces: nothing movable either.
    dibujos_t *oculto = dibujo("O.FPL", 5, 5, X0, Y0);
    ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, oculto, contornos, &contador, dir.c_str()));
    dibujos_oculta(oculto, 0);
    const std::string historico = p->historico->nom_fich_esp_libre;
    EXPECT_EQ(cplano_reparte_grupos_deshechos(p, contornos, formatos, falsos, &contador, dir.c_str(), &aviso), 0u);
    EXPECT_EQ(cplano_reparte(p, contornos, formatos, falsos, &contador, dir.c_str(), &aviso), 0u);
    EXPECT_EQ(aviso, "");
    EXPECT_EQ(p->historico->nom_fich_esp_libre, historico);
    cplano_destruye(&p);

    // A piece whose outline is not in the contour file: the points and the
    // polygons disagree; the places stay and it is reported once.
    p = cplano_crea(0, 3, NULL, formatos, falsos, &contador, dir.c_str());
    ASSERT_TRUE(cplano_coloca_dibujo_fijo(p, dibujo("A.FPL", 5, 5, X0, Y0), contornos, &contador, dir.c_str()));
    cplano_anyade_dibujo(p, dibujo("PERDIDO.FPL", 5, 5, X0 + 5, Y0, false));
    EXPECT_EQ(cplano_reparte(p, contornos, formatos, falsos, &contador, dir.c_str(), &aviso), 0u);
    EXPECT_EQ(aviso, "Hoja 3: 2 dibujos visibles y 1 contornos leídos; no se reparte (falta algún contorno en el "
                     "fichero)");
    EXPECT_EQ(dibujos_poligono(cplano_dibujo(p, 0), 0)->x, X0);
    EXPECT_EQ(dibujos_poligono(cplano_dibujo(p, 1), 0)->x, X0 + 5);
    cplano_destruye(&p);
}

TEST_F(Reparto, LosGemelosOcultosSiguenAlVisibleYUnHistoricoImposibleQuedaComoEstaba)
{
    cplano_t *p = cplano_crea(0, 5, NULL, formatos, falsos, &contador, dir.c_str());
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(cplano_coloca_dibujo(p, dibujo("A.FPL", 6, 6, 0, 0), contornos, &contador, dir.c_str()));
    dibujos_t *gemelo = dibujo("A.FPL", 6, 6, 0, 0, false);
    ASSERT_TRUE(cplano_coloca_dibujo(p, gemelo, contornos, &contador, dir.c_str()));
    ASSERT_EQ(dibujos_esta_oculto(gemelo, 0), 1);
    EXPECT_GT(cplano_reparte(p, contornos, formatos, falsos, &contador, dir.c_str()), 0u);
    const polidibu_t *a = dibujos_poligono(cplano_dibujo(p, 0), 0), *g = dibujos_poligono(gemelo, 0);
    // Alone on the sheet it ends centred within the loop's 0.1.
    EXPECT_NEAR(a->x, X0 + (26.7 - 6) / 2, 0.1);
    EXPECT_NEAR(a->y, Y0 + (20 - 6) / 2, 0.1);
    EXPECT_EQ(g->x, a->x);
    EXPECT_EQ(g->y, a->y);
    EXPECT_EQ(historico_num_estados(p->historico), 3u);

    // A drawing moved off the sheet (by hand) finds no zone: the rebuild
    // refuses and the history is the one it had.
    const std::string nombre = p->historico->nom_fich_esp_libre;
    cplano_mueve_poligono(p, 0, 0, 100, 100);
    EXPECT_FALSE(cplano_rehace_historico(p, contornos, formatos, falsos, &contador, dir.c_str()));
    EXPECT_EQ(p->historico->nom_fich_esp_libre, nombre);
    EXPECT_EQ(historico_num_estados(p->historico), 3u);
    cplano_destruye(&p);
}
