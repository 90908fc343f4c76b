// Tests of the picking of slab bars: the rectangle's rules forwards and
// backwards, the pick box against a bar's drawn segment, the walk back in a
// list, the nearest two-way panel, and the receiver's states (a rectangle
// started, abandoned with the second button, the second button again
// giving up, a panel without mesh refused with its beep, a rectangle over a
// mesh whose file cannot be opened selecting nothing and staying ready).
#include "malsel.h"
#include "modarml.h"

#include <gtest/gtest.h>

#include <vector>

#include "plat_caja.h"
#include "prueba_modificacion.h"

namespace {

class Seleccion : public PruebaModificacion {
protected:
    // One event; *elegida: a bar was handed over (its list freed here).
    int evento(char tecla, punto_t p, mal_seleccion_t *s = nullptr, bool *elegida = nullptr)
    {
        prueba_mal_punto = p;
        mal_seleccion_t sel{};
        fal_t *reg = nullptr, *lista = nullptr;
        int nAlin = 0;
        const int r = mal_selecciona_barras(tecla, 8, s != nullptr ? s : &sel, &reg, &lista, &nAlin, pl_);
        if (elegida != nullptr) *elegida = reg != nullptr;
        fal_libera_barras(lista);
        return r;
    }
};

fal_t barra(double x0, double x1, double y = 0)
{
    fal_t b{};
    b.xgi = x0, b.xgd = x1, b.ygi = b.ygd = y;
    return b;
}

// Forwards a bar must lie wholly along the band; backwards touching it is
// enough, or the band's start inside the bar.
TEST(SeleccionReglas, BarrasEnElRectangulo)
{
    const struct {
        double x0, x1;
        int ventana;
        bool dentro;
    } casos[] = {
        {2, 4, 1, true},    {0.5, 4, 1, false}, {2, 6, 1, false}, {1, 5, 1, true},   // ends on the band's ends
        {0.5, 4, 0, true},  {2, 6, 0, true},    {0, 6, 0, true},  {6, 8, 0, false},
        {-2, 0.9, 0, false},
    };
    mal_seleccion_t s{0, 3, {1, 7}, {5, 7}, 0};
    for (const auto &c : casos) {
        s.ventana = (uint8_t)c.ventana;
        const fal_t b = barra(c.x0, c.x1, 2);
        EXPECT_EQ(mal_barra_en_seleccion(&b, &s), c.dentro) << c.x0 << ".." << c.x1 << " window " << c.ventana;
    }
}

TEST(SeleccionReglas, SegmentoYCajaDeCaptura)
{
    const punto_t c1{0, 0}, c2{1, 1};
    const struct {
        punto_t a, b;
        bool corta;
    } casos[] = {
        {{-1, 0.5}, {2, 0.5}, true},   // across
        {{0.5, 0.5}, {3, 3}, true},    // from inside
        {{-1, -1}, {2, 2}, true},      // through the corners
        {{-1, 1.5}, {2, 1.5}, false},  // above
        {{2, 0}, {3, 1}, false},       // beside
        {{1, 2}, {1, 1}, true},        // ending on the edge
    };
    for (const auto &c : casos) EXPECT_EQ(mal_segmento_en_caja(c.a, c.b, c1, c2), c.corta) << c.a.x << "," << c.a.y;
}

TEST(SeleccionReglas, AnteriorEnLaLista)
{
    fal_t a{}, b{}, c{}, fuera{};
    a.sig = &b, b.sig = &c;
    EXPECT_EQ(mal_anterior(&a, &c), &b);
    EXPECT_EQ(mal_anterior(&a, &b), &a);
    EXPECT_EQ(mal_anterior(&a, &a), nullptr);
    EXPECT_EQ(mal_anterior(&a, &fuera), nullptr);
    EXPECT_EQ(mal_anterior(nullptr, &b), nullptr);
    EXPECT_EQ(mal_anterior(&a, nullptr), nullptr);
}

// Outside every panel the nearest two-way panel is taken; a floor without
// one has none.
TEST_F(Seleccion, PanelMasCercano)
{
    const punto_t fuera{10, 2.5};
    EXPECT_EQ(mal_panyo_mas_cercano(&fuera, pl_panyos(pl_)), nullptr);   // one-way
    losa_en_rectangulo();
    EXPECT_EQ(mal_panyo_mas_cercano(&fuera, pl_panyos(pl_)), pa_);
    EXPECT_EQ(mal_panyo_en_punto(&fuera, pl_), pa_);
}

// The second button abandons a started rectangle and keeps the command
// going; pressed again it gives up.  A rectangle over a mesh whose file
// cannot be opened selects nothing and the next click starts afresh.
TEST_F(Seleccion, EstadosDelReceptor)
{
    losa_en_rectangulo();   // mesh 1, no file on the drive
    const punto_t dentro{1.5, 2.5};
    EXPECT_EQ(evento('1', dentro), 1);   // no bar: a rectangle starts
    EXPECT_EQ(mal_panyo_seleccion(), pa_);
    EXPECT_EQ(evento('2', dentro), 1);   // abandoned
    EXPECT_EQ(mal_panyo_seleccion(), nullptr);
    EXPECT_EQ(evento('2', dentro), 0);   // nothing started: give up
    // the rectangle over the unreadable mesh
    EXPECT_EQ(evento('1', dentro), 1);
    mal_seleccion_t s{-7, -7, {0, 0}, {0, 0}, 9};
    EXPECT_EQ(evento('1', punto_t{2.5, 4}, &s), 1);
    EXPECT_EQ(s.desde, -7) << "nothing handed to the command";
    EXPECT_FALSE(fal_fichero_abierto());
    // idle again: the second button gives up at once
    EXPECT_EQ(evento('2', dentro), 0);
    // a pointer event outside the drawing only erases the band
    prueba_mal_zona = ENTE_ZONA_MENU;
    EXPECT_EQ(evento('1', dentro), 1);
    EXPECT_EQ(mal_panyo_seleccion(), nullptr);
}

// A panel without mesh: the refusal beep and no rectangle.
TEST_F(Seleccion, PanelSinMalla)
{
    losa_en_rectangulo();
    pa_asigna_lo_malla(0, pa_);
    const int pitidos = plat_num_pitidos();
    EXPECT_EQ(evento('1', punto_t{1.5, 2.5}), 1);
    EXPECT_EQ(plat_num_pitidos(), pitidos + 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
    EXPECT_EQ(mal_panyo_seleccion(), nullptr);
    EXPECT_EQ(evento('2', punto_t{1.5, 2.5}), 0);
}

}  // namespace

namespace {

// The alignments a rectangle covers, over the slab results' 'H' alignments
// on y = 0.5 (j + 1): both corners nearer one alignment give it alone;
// between the same two alignments but nearer different ones nothing; a
// corner past the mesh file's last alignment is limited to it.
TEST_F(Seleccion, AlineacionesDelRectangulo)
{
    losa_en_rectangulo();
    graba_resultados();
    ASSERT_EQ(ldib_abre_ficheros_geometria(vdefObra.nombre), 1);
    const struct {
        double y1, y2;
        int desde, hasta;
    } casos[] = {
        {1.05, 1.10, 1, 1},   // both nearer alignment 1
        {1.10, 1.40, 2, 1},   // between 1 and 2, nearer each: an empty range
        {0.9, 2.1, 1, 3},
        {2.1, 0.9, 1, 3},     // drawn downwards
        {1.2, 4.8, 2, 4},     // past the file's last alignment (4)
    };
    for (const auto &c : casos) {
        graba_malla(5, 'I', {});
        mal_seleccion_t s{};
        EXPECT_EQ(evento('1', punto_t{0.5, c.y1}), 1);
        EXPECT_EQ(evento('1', punto_t{2.5, c.y2}, &s), 2) << c.y1;
        EXPECT_EQ(s.desde, c.desde) << c.y1 << " " << c.y2;
        EXPECT_EQ(s.hasta, c.hasta) << c.y1 << " " << c.y2;
        EXPECT_EQ(s.ventana, 1);
        EXPECT_DOUBLE_EQ(s.p2.y, c.y1);   // the foot along the bars
        EXPECT_DOUBLE_EQ(s.p2.x, 2.5);
        EXPECT_TRUE(fal_fichero_abierto()) << "left open for the command";
        fal_cierra_fichero();
        mal_olvida_panyo();
    }
}

// A bar picked through its alignment whose drawn segment misses the pick
// box (it lies outside the panel clicked) is dropped, and the click starts a
// rectangle instead.
TEST_F(Seleccion, BarraDibujadaFueraDeLaCaja)
{
    losa_en_rectangulo();
    graba_resultados();
    ASSERT_EQ(ldib_abre_ficheros_geometria(vdefObra.nombre), 1);
    graba_malla(5, 'S', {{1, 2.0, 1.0, 2.9, 1.0}});   // top bars: the family the command is on
    mal_busqueda_t b{};
    fal_t *lista = nullptr;
    const punto_t lejos{0.5, 1.0};
    ASSERT_NE(mal_busca_barra(&lejos, pl_, &b, &lista, 0, 1), nullptr) << "found through the alignment";
    fal_libera_barras(lista);
    fal_cierra_fichero();
    bool elegida = true;
    EXPECT_EQ(evento('1', lejos, nullptr, &elegida), 1);
    EXPECT_FALSE(elegida);
    EXPECT_FALSE(fal_fichero_abierto());
    EXPECT_EQ(mal_panyo_seleccion(), pa_) << "a rectangle started";
    // where it is drawn it is picked
    const punto_t sobre{(b.extremos[1].x + b.extremos[2].x) / 2, b.extremos[1].y};
    mal_sel_reinicia();
    EXPECT_EQ(evento('1', sobre, nullptr, &elegida), 2);
    EXPECT_TRUE(elegida);
    fal_cierra_fichero();
}

// The rubber band is drawn in XOR as the pointer moves; after a full
// redraw the redraw hook draws it again, and the next move erases it.
TEST_F(Seleccion, BandaTrasRedibujar)
{
    losa_en_rectangulo();
    pantalla_planta_blanco();
    EXPECT_EQ(evento('1', punto_t{0.5, 1.0}), 1);
    EXPECT_EQ(evento('0', punto_t{2.5, 3.0}), 1);
    const auto banda = [] { return pantalla_planta_tinta(0.3, 0.8, 2.7, 3.2); };
    EXPECT_GT(banda(), 0);
    pantalla_planta_blanco();   // the floor drawn again
    EXPECT_EQ(banda(), 0);
    mal_sel_redibuja(pl_);
    EXPECT_GT(banda(), 0);
    mal_sel_reinicia();
    EXPECT_EQ(banda(), 0) << "erased, not drawn twice";
}

// The picked bar's highlight, its hook ticks and the band of a drag are
// drawn in XOR: drawn once they ink the screen, drawn again they leave it
// as it was.  The highlight's tick is there only for a hooked end, and a
// band that crosses the limit draws its hook tick there.
TEST_F(Seleccion, MarcasDeBarraEnXor)
{
    losa_en_rectangulo();
    const auto tinta = [] { return pantalla_planta_tinta(-50, -50, 50, 50); };
    const punto_t extremos[4] = {{1.0, 1.6}, {1.0, 1.0}, {3.0, 1.0}, {3.0, 1.0}};
    fal_t barra{};
    int sinGancho = 0;
    for (double pata : {0.0, 0.2}) {
        barra.pataI = pata;
        pantalla_planta_blanco();
        mal_resalta_barra(&barra, extremos);
        const int n = tinta();
        EXPECT_GT(n, 0) << pata;
        if (pata == 0) sinGancho = n;
        else EXPECT_GT(n, sinGancho) << "the start hook's tick";
        mal_resalta_barra(&barra, extremos);
        EXPECT_EQ(tinta(), 0) << "erased " << pata;
    }
    const punto_t limites[2] = {{0.5, 2.0}, {2.5, 2.0}};
    const double sinGanchos[2] = {0, 0}, ganchos[2] = {0.1, 0.6};
    int hasta = 0;
    for (const double *g : {sinGanchos, ganchos}) {
        pantalla_planta_blanco();
        punto_t fin{3.0, 2.0};
        EXPECT_EQ(mal_dibuja_barra_xor(NULL, punto_t{1.0, 2.0}, &fin, NULL, limites, g, MAL_XOR_BANDA, 3, 0, FALSO), 1);
        const int n = tinta();
        if (g == sinGanchos) hasta = n;
        else EXPECT_GT(n, hasta) << "the limit's hook";
        mal_dibuja_barra_xor(NULL, punto_t{1.0, 2.0}, &fin, NULL, limites, g, MAL_XOR_BANDA, 3, 0, FALSO);
        EXPECT_EQ(tinta(), 0);
    }
    // up to the limit only: the same as a band that ends there
    pantalla_planta_blanco();
    punto_t alLimite{2.5, 2.0};
    mal_dibuja_barra_xor(NULL, punto_t{1.0, 2.0}, &alLimite, NULL, NULL, NULL, MAL_XOR_BANDA, 3, 0, FALSO);
    EXPECT_EQ(tinta(), hasta);
}

// The band of a drag stops at the limit of the dragged side and says so;
// with the adjustment the dragged point comes back to 2 cm before it.
TEST_F(Seleccion, BandaHastaElLimite)
{
    const punto_t limites[2] = {{0.5, 2.0}, {2.5, 2.0}};
    const double ganchos[2] = {0.1, 0.3};
    struct Caso {
        double hasta;
        int lado, cruza;
        double ajustado;
    } casos[] = {
        {3.0, 0, 1, 2.48},    // past the end limit
        {2.0, 0, 0, 2.0},     // short of it
        {3.0, 1, 0, 3.0},     // only the start limit tested
        {3.0, -1, 1, 2.48},   // start, then end
        {0.2, -1, 1, 0.52},   // back past the start limit
    };
    for (const Caso &c : casos) {
        punto_t fin = {c.hasta, 2.0};
        EXPECT_EQ(mal_dibuja_barra_xor(NULL, punto_t{1.0, 2.0}, &fin, NULL, limites, ganchos, MAL_XOR_BANDA, 3,
                                       c.lado, FALSO),
                  c.cruza)
            << c.hasta << " " << c.lado;
        EXPECT_DOUBLE_EQ(fin.x, c.hasta) << "not adjusted";
        EXPECT_EQ(mal_dibuja_barra_xor(NULL, punto_t{1.0, 2.0}, &fin, NULL, limites, ganchos, MAL_XOR_BANDA, 3,
                                       c.lado, CIERTO),
                  c.cruza);
        EXPECT_NEAR(fin.x, c.ajustado, 1e-9) << c.hasta << " " << c.lado;
    }
}

}  // namespace
