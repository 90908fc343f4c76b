// Tests of the export file of a floor group (fus).
#include "fus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "apoyo.h"
#include "bigpilar.h"
#include "fichplan.h"
#include "poligon.h"
#include "prueba_panyos_planta.h"
#include "vigageo.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

// The expected bytes, built from the layout of the file.
struct esperado_t {
    std::vector<uint8_t> b;
    void palabra(int v)
    {
        b.push_back((uint8_t)(v & 0xFF));
        b.push_back((uint8_t)((v >> 8) & 0xFF));
    }
    void real(double d)
    {
        uint8_t x[8];
        std::memcpy(x, &d, 8);
        b.insert(b.end(), x, x + 8);
    }
    void punto(double x, double y)
    {
        real(x);
        real(y);
    }
    void texto(double x, double y, double alto, const std::string &t)
    {
        punto(x, y);
        real(alto);
        real(0.0);
        palabra((int)t.size());
        b.insert(b.end(), t.begin(), t.end());
    }
    // p to q in n dashes of two thirds of a (3n - 1)th each.
    void trazos(double x1, double y1, double x2, double y2, int n)
    {
        const double dx = (x2 - x1) / (3 * n - 1), dy = (y2 - y1) / (3 * n - 1);
        for (int j = 0; j < n; j++) {
            punto(x1 + 3 * j * dx, y1 + 3 * j * dy);
            if (j == n - 1) punto(x2, y2);
            else punto(x1 + (3 * j + 2) * dx, y1 + (3 * j + 2) * dy);
        }
    }
    // A joist segment, its ends in the order the toggle gives.
    void segmento(double x1, double y1, double x2, double y2, bool &invertir)
    {
        if (invertir) {
            punto(x2, y2);
            punto(x1, y1);
        } else {
            punto(x1, y1);
            punto(x2, y2);
        }
        invertir = !invertir;
    }
};

class Exportacion : public PruebaPanyos {
protected:
    void SetUp() override
    {
        PruebaPanyos::SetUp();
        vdefObra.nombre = cad_duplica("\\OBRAS\\CASA.Q8E");
        vdefObra.titulo_1 = cad_duplica("Casa");
        char carpeta[VELK_MAX_PATH];
        vdir_ruta_sistema("\\OBRAS", carpeta, sizeof carpeta);
        std::filesystem::create_directories(carpeta);
    }
    void TearDown() override
    {
        fus_asigna_viguetas_dobles(FALSO);
        PruebaPanyos::TearDown();
    }
    static void linea(panyo_t *pa, double x1, double y1, double x2, double y2, char id)
    {
        l_insertar_cola(vt_crea(p_crea(x1, y1), p_crea(x2, y2), id), pa_viguetas(pa));
    }
    static std::vector<uint8_t> lee(uint16_t ngr)
    {
        char *nombre = fpl_nombre_fichero_fus(ngr);
        char ruta[VELK_MAX_PATH];
        vdir_ruta_sistema(nombre, ruta, sizeof ruta);
        std::ifstream f(ruta, std::ios::binary);
        cad_libera(nombre);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // A beam from (0, 0) to (4, 0), 0.30 wide, its end on a beam support,
    // with its outline: one end segment at each end.
    viga_t *viga_con_contorno()
    {
        apoyo_t *a = apoyo(APO_NADA, 0, 0), *b = apoyo(APO_VIGA, 4, 0);
        viga_t *vi = viga(VPLANA, 0.30, {a, b});
        punto_t *po = (punto_t *)mem_malloc(2 * sizeof(punto_t)), *pe = (punto_t *)mem_malloc(2 * sizeof(punto_t));
        po[0] = {0, -0.15};
        po[1] = {0, 0.15};
        pe[0] = {4, -0.15};
        pe[1] = {4, 0.15};
        segViga_t *so = (segViga_t *)mem_malloc(sizeof(segViga_t)), *se = (segViga_t *)mem_malloc(sizeof(segViga_t));
        so->org = se->org = 0;
        so->ext = se->ext = 1;
        vi_asigna_puntos_org(po, 2, vi);
        vi_asigna_puntos_ext(pe, 2, vi);
        vi_asigna_segs_org(so, 1, vi);
        vi_asigna_segs_ext(se, 1, vi);
        ap_asigna_referencia("A", a);
        punto_t r = {1, 1};
        ap_asigna_punto_referencia(&r, a, 0);
        return vi;
    }
};

TEST_F(Exportacion, BytesDeUnaPlantaDeEjemplo)
{
    fus_reinicia();   // the segment toggle lives from one file to the next
    fus_asigna_viguetas_dobles(CIERTO);
    viga_con_contorno();
    panyo_t *h = panyo_suelto(PANYO_HUECO, {0, 0}, 0.0);
    linea(h, 0, 0, 1.4, 0, 5);
    panyo_t *u = panyo_suelto(PANYO_UNIDIR, {0, 0}, 0.0, 0.7, 0.12);
    linea(u, 0, 1, 4, 1, 6);
    linea(u, 0, 1.12, 4, 1.12, 2);
    panyo_t *l = panyo_suelto(PANYO_LOSA, {0, 0}, 0.0);
    linea(l, 1, 3, 3, 3, '2');
    linea(l, 2, 2.5, 2, 3.5, '3');
    linea(l, 1, 3, 1.1, 3.1, 1);   // not a symbol code: left out
    panyo_t *a = panyo_suelto(PANYO_ALVEOPLACA, {0, 0}, 0.0);
    (void)a;
    const std::string largo(200, 'x');
    prueba_fp_textos_fus.referencias = {{{5, 5}, largo}};
    prueba_fp_textos_fus.rotulos[u] = {{{{2, 2}, "M1"}}, {{0, 2}, {0.8, 2}}, FALSO};
    prueba_fp_textos_fus.rotulos[l] = {{}, {{1, 1}, {2, 2}}, CIERTO};
    prueba_fp_textos_fus.viguetas[u] = {{{1, 1}, "V-1"}};

    std::vector<std::vector<uint8_t>> escritos;
    for (int vez = 0; vez < 2; vez++) {
        ASSERT_TRUE(fus_graba_grupo(1, pl_));
        EXPECT_TRUE(fus_existe_grupo(1));
        escritos.push_back(lee(1));
    }
    // Six joist segments: the toggle is where it was after each file.
    EXPECT_EQ(escritos[0], escritos[1]);

    // The first file starts origin first, as the toggle does after a reset.
    bool inv = false;
    esperado_t e;
    e.palabra(0);                                  // 1 no columns
    e.palabra(-1);                                 // 2 beams
    e.palabra(-1);
    e.palabra(12);
    e.punto(0, -0.15);
    e.punto(0, 0.15);
    e.punto(0, -0.15);
    e.punto(4, -0.15);
    e.trazos(4, -0.15, 4, 0.15, 3);                // end on a beam support
    e.punto(4, 0.15);
    e.punto(0, 0.15);
    e.palabra(0);
    e.palabra(0);                                  // 3, 4, 5
    e.palabra(0);
    e.palabra(0);
    e.palabra(10 + 8 + 4);                         // 6
    e.trazos(0, 0, 1.4, 0, 5);
    // Double lines half the 0.12 rib width either side, across the joists.
    const double ox = 0.06 * std::cos(M_PI / 2), oy = 0.06 * std::sin(M_PI / 2);
    e.segmento(0 + ox, 1 + oy, 4 + ox, 1 + oy, inv);
    e.segmento(0 - ox, 1 - oy, 4 - ox, 1 - oy, inv);
    if (inv) e.punto(4 + ox, 1.12 + oy), e.punto(4 + ox, 1.12 + oy);   // the companion's first line: a point
    else e.punto(0 + ox, 1.12 + oy), e.punto(0 + ox, 1.12 + oy);
    inv = !inv;
    e.segmento(0 - ox, 1.12 - oy, 4 - ox, 1.12 - oy, inv);
    e.segmento(1, 3, 3, 3, inv);
    e.segmento(2, 2.5, 2, 3.5, inv);
    e.palabra(1);                                  // 7
    e.texto(5, 5, 0.2, std::string(160, 'x'));
    e.palabra(-1);                                 // 8
    e.palabra(-1);                                 //   opening
    e.palabra(0);
    e.palabra(0);
    e.palabra(-1);                                 //   one-way: dashed lines
    e.palabra(1);
    e.texto(2, 2, 0.2, "M1");
    e.palabra(6);
    e.trazos(0, 2, 0.8, 2, 3);
    e.palabra(-1);                                 //   solid slab: plain lines
    e.palabra(0);
    e.palabra(2);
    e.punto(1, 1);
    e.punto(2, 2);
    e.palabra(-1);                                 //   hollow-core
    e.palabra(0);
    e.palabra(0);
    e.palabra(0);
    e.palabra(0);                                  // 9 no columns
    e.palabra(-1);                                 // 10
    e.palabra(1);
    e.texto(1, 1, 0.1, "V-1");
    e.palabra(0);
    e.palabra(2);                                  // 11
    e.texto(1 - 0.1, 1 - 0.1, 0.2, "A");
    e.texto(4, -0.1, 0.2, "");
    EXPECT_EQ(escritos[0], e.b);
}

// The column sections of a floor of two rectangular columns (one starting
// in the group, the other going on) and a round one going on.
TEST_F(Exportacion, SeccionesDePilares)
{
    anyade_grupo(1);
    auto rectangular = [&](double x, double y, double b, double h) {
        bigpilar_t *bp = pilar(x, y);
        bp->poligono = pg_crea();
        for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            pg_anade_vertice(p_crea(x + dx * b / 2, y + dy * h / 2), bp->poligono);
        return bp;
    };
    bigpilar_t *a = rectangular(1, 1, 0.30, 0.50);   // starts in the group
    bigpilar_t *b = rectangular(6, 1, 0.40, 0.40);
    bigpilar_t *c = pilar(3, 5);
    b->nplanta = c->nplanta = 0;
    LineasPilares lineas(pl_, {{0.30, 0.50}, {0.40, 0.40}, {0.40, 0.0}});
    ASSERT_TRUE(fus_graba_grupo(1, pl_));

    esperado_t e;
    // 1 the axes: ticks and a line through the column on each axis.
    e.palabra(36);
    for (auto [x, y, dx, dy] : {std::tuple{1.0, 1.0, 0.30, 0.50}, {6.0, 1.0, 0.40, 0.40}, {3.0, 5.0, 0.20, 0.20}}) {
        for (double t : {dx + 0.21, dx + 0.2, dx + 0.15, -(dx + 0.15), -(dx + 0.2), -(dx + 0.21)}) e.punto(x + t, y);
        for (double t : {dy + 0.21, dy + 0.2, dy + 0.15, -(dy + 0.15), -(dy + 0.2), -(dy + 0.21)}) e.punto(x, y + t);
    }
    e.palabra(-1);   // 2 no beams
    e.palabra(0);
    // 3 the sides of the two rectangles, in their outline's order.
    e.palabra(16);
    for (bigpilar_t *bp : {a, b})
        for (int i = 0; i < 4; i++) {
            const punto_t *p = pg_vertice(i + 1, bp->poligono), *q = pg_vertice((i + 1) % 4 + 1, bp->poligono);
            e.punto(p->x, p->y);
            e.punto(q->x, q->y);
        }
    // 4 the round column: its centre and (r, 0).
    e.palabra(2);
    e.punto(3, 5);
    e.punto(0.2, 0);
    // 5 the hatch of the column that starts here: the diagonal P1-P3 and
    // the six lines between quarter points.
    e.palabra(14);
    const punto_t P1 = {0.85, 0.75}, P2 = {1.15, 0.75}, P3 = {1.15, 1.25};
    const double ax = (P2.x - P1.x) / 4, ay = (P2.y - P1.y) / 4, bx = (P3.x - P2.x) / 4, by = (P3.y - P2.y) / 4;
    e.punto(P1.x, P1.y);
    e.punto(P3.x, P3.y);
    for (int i = 1; i <= 3; i++) {
        e.punto(P1.x + i * ax, P1.y + i * ay);
        e.punto(P3.x - i * bx, P3.y - i * by);
        e.punto(P1.x + i * bx, P1.y + i * by);
        e.punto(P3.x - i * ax, P3.y - i * ay);
    }
    e.palabra(0);    // 6, 7
    e.palabra(0);
    e.palabra(-1);   // 8 no panels
    e.palabra(0);
    // 9 one name a column, centred on its label point.
    e.palabra(3);
    int k = 1;
    for (bigpilar_t *bp : {a, b, c}) {
        punto_t p = *bp_centro(bp);
        bp_punto_rotulo(bp, FALSO, &p);
        const std::string n = "P" + std::to_string(k++);
        e.texto(p.x - 0.2 * (double)n.size() / 2, p.y - 0.1, 0.2, n);
    }
    e.palabra(0);    // 10, 11
    e.palabra(0);
    EXPECT_EQ(lee(1), e.b);
}

TEST_F(Exportacion, PlantaVaciaYSeccionDemasiadoGrande)
{
    // An empty floor: zero counts, no beams (-1 then 0), no panels.
    ASSERT_TRUE(fus_graba_grupo(1, pl_));
    esperado_t e;
    for (int v : {0, -1, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0}) e.palabra(v);
    EXPECT_EQ(lee(1), e.b);

    // 33,000 joists are 66,000 points: the section keeps the 32,767 joists
    // that fit whole, says so, and the texts follow in step.
    panyo_t *u = panyo_suelto(PANYO_UNIDIR, {0, 0}, 0.0);
    for (int i = 0; i < 33000; i++) linea(u, 0, i * 0.1, 4, i * 0.1, 1);
    prueba_fp_textos_fus.referencias = {{{1, 2}, "R"}};
    BOOL ok = FALSO;
    std::vector<std::string> cajas = prueba_informes([&] { ok = fus_graba_grupo(1, pl_); });
    EXPECT_TRUE(ok);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("6"), std::string::npos);
    const std::vector<uint8_t> b = lee(1);
    const size_t p6 = 2 + 4 + 3 * 2;   // sections 1 to 5
    ASSERT_GT(b.size(), p6 + 2);
    const unsigned n = b[p6] | (b[p6 + 1] << 8);
    EXPECT_EQ(n, 65534u);
    const size_t p7 = p6 + 2 + (size_t)n * 16;
    ASSERT_GT(b.size(), p7 + 2);
    EXPECT_EQ(b[p7] | (b[p7 + 1] << 8), 1);
    double x;
    std::memcpy(&x, &b[p7 + 2], 8);
    EXPECT_EQ(x, 1.0);
}

TEST_F(Exportacion, FicheroQueNoSePuedeEscribir)
{
    char *nombre = fpl_nombre_fichero_fus(1);
    ASSERT_NE(nombre, nullptr);
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(nombre, ruta, sizeof ruta);
    const std::string bloqueo = std::string(ruta) + ".NUE";
    std::filesystem::create_directories(bloqueo);
    BOOL ok = CIERTO;
    std::vector<std::string> cajas = prueba_informes([&] { ok = fus_graba_grupo(1, pl_); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("GR001.FUS"), std::string::npos);
    EXPECT_FALSE(fus_existe_grupo(1));
    std::filesystem::remove_all(bloqueo);
    cad_libera(nombre);
}

}   // namespace
