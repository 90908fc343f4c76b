// Icon menus: grids, placement, picking through sub-menus, picture commands;
// point-text records.
#include "prueba_entorno.h"

namespace {

static const char *const s_linea[] = {"L\xF0\xF0\x10\x10", NULL};
static const char *const s_apagado[] = {"\xB4\xF0\xF0\x10\x10", NULL};   // 'L' negated: disabled
static const micono_dibujo_t s_seis[6] = {s_linea, s_linea, s_linea, s_linea, s_linea, s_linea};

class Iconos : public PruebaEntorno {
protected:
    void SetUp() override
    {
        PruebaEntorno::SetUp();
        arranca();
        mueve(d_PANTXSIZE() / 2, d_YSIZE() / 2);
    }
    void TearDown() override
    {
        micono_cierra_actual();
        PruebaEntorno::TearDown();
    }
    // Client pixel of the centre of icon n of a grid.
    void centro(const micono_t *m, int n, int *x, int *y)
    {
        *x = m->x + ((n - 1) % m->columnas) * m->dx + m->dx / 2;
        *y = m->y + ((n - 1) / m->columnas) * m->dy + m->dy / 2;
    }
    void pulsa_icono(const micono_t *m, int n)
    {
        int x, y;
        centro(m, n, &x, &y);
        clic(x, y);
    }
};

TEST_F(Iconos, RejillasSegunElNumeroDeIconos)
{
    struct {
        int n, columnas, filas;
    } casos[] = {{4, 2, 2}, {5, 3, 2}, {6, 3, 2}, {10, 4, 3}, {1, 1, 1}, {2, 2, 1}};
    for (const auto &c : casos) {
        std::vector<micono_dibujo_t> d(static_cast<size_t>(c.n), s_linea);
        micono_t *m = micono_crea(80, 50, c.n, d.data(), 0);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->columnas, c.columnas) << c.n;
        EXPECT_EQ(m->filas, c.filas) << c.n;
        micono_libera(m);
    }
    micono_t *m = micono_crea(80, 50, 6, s_seis, 9);   // a selection past the icons is none
    EXPECT_EQ(m->seleccion, 0);
    micono_libera(m);
}

TEST_F(Iconos, CercaDelBordeDerechoSeDesplazaALaIzquierda)
{
    micono_t *m = micono_crea(80, 50, 6, s_seis, 0);
    micono_coloca(m, static_cast<int16_t>(d_PANTXSIZE() - 3), static_cast<int16_t>(d_PANTY() + d_PANTYSIZE() / 2));
    int derecha = d_PANTX() + d_PANTXSIZE() - 1;
    EXPECT_EQ(m->x + m->columnas * m->dx + 2, derecha - 1);   // the frame ends one pixel inside
    micono_coloca(m, 0, static_cast<int16_t>(d_PANTY() + 5));
    EXPECT_EQ(m->x, 2);
    int B = d_YSIZE() - d_PANTY() - 1;
    EXPECT_LE(m->y + m->filas * m->dy + 2, B);
    micono_coloca(m, 300, static_cast<int16_t>(d_YSIZE()));   // above the zone: under its top
    int T = d_YSIZE() - (d_PANTY() + d_PANTYSIZE());
    EXPECT_GE(m->y - d_FONTY() - 1, T);
    micono_libera(m);
}

TEST_F(Iconos, CeldaVaciaEIconoApagadoNoEligen)
{
    micono_dibujo_t d[5] = {s_linea, s_apagado, s_linea, s_linea, s_linea};
    micono_t *m = micono_crea(80, 50, 5, d, 0);
    EXPECT_EQ(micono_ejecuta(m), -1);
    ASSERT_EQ(micono_actual(), m);
    int x, y;
    centro(m, 6, &x, &y);   // the sixth cell of the 3 x 2 grid is empty
    EXPECT_EQ(micono_icono_en(m, x, y), -1);
    clic(x, y);
    EXPECT_EQ(micono_ejecuta(m), -1);
    pulsa_icono(m, 2);
    EXPECT_EQ(m->oldfila, 0);   // the disabled icon is not highlighted
    EXPECT_EQ(micono_ejecuta(m), -1);
    pulsa_icono(m, 3);
    EXPECT_EQ(micono_ejecuta(m), 3);
    EXPECT_EQ(micono_actual(), nullptr);
    micono_libera(m);
}

TEST_F(Iconos, ConSeleccionYElPunteroFueraSeResaltaLaElegida)
{
    micono_t *m = micono_crea(80, 50, 6, s_seis, 4);
    micono_ejecuta(m);
    mueve(m->x - 1, m->y + 5);   // in the frame, off the grid
    EXPECT_EQ(m->oldfila, 2);
    EXPECT_EQ(m->oldcolumna, 1);
    micono_libera(m);
}

TEST_F(Iconos, NumeracionAtravesDeUnSubmenu)
{
    micono_t *m = micono_crea(80, 50, 3, s_seis, 0);
    micono_t *sub = micono_crea(60, 40, 4, s_seis, 0);
    micono_pon_submenu(m, 2, sub);
    EXPECT_EQ(micono_niconos(m), 6);
    micono_ejecuta(m);
    pulsa_icono(m, 2);
    EXPECT_EQ(m->hijo, sub);
    EXPECT_EQ(micono_ejecuta(m), -1);
    pulsa_icono(sub, 3);
    EXPECT_EQ(micono_ejecuta(m), 1 + 3);
    // again: the sub-menu comes back open; a pick on the parent's third icon
    // closes it and counts the sub-menu's four icons
    micono_ejecuta(m);
    EXPECT_EQ(m->hijo, sub);
    // three icons make a 2 x 2 grid: icon 3 is below icon 1, and the
    // sub-menu over the grid's centre leaves its left edge free
    int x = m->x + 10, y = m->y + m->dy + m->dy / 2;
    ASSERT_EQ(micono_icono_en(m, x, y), 3);
    ASSERT_EQ(micono_icono_en(sub, x, y), 0);
    clic(x, y);
    EXPECT_EQ(micono_ejecuta(m), 1 + 4 + 1);
    micono_libera(m);
}

TEST_F(Iconos, PulsarFueraLoEscondeUnaPasadaYVuelve)
{
    micono_t *m = micono_crea(80, 50, 6, s_seis, 0);
    micono_ejecuta(m);
    int fx = m->x > 200 ? m->x - 100 : m->x + m->columnas * m->dx + 100;
    clic(fx, m->y + 10);
    // after the pass the menu is on the screen again, nothing chosen
    EXPECT_FALSE(micono_oculto());
    EXPECT_EQ(micono_ejecuta(m), -1);
    micono_libera(m);
}

typedef std::vector<std::string> ordenes_t;
static void anota(char codigo, const int *o, int n, const char *texto, void *dato)
{
    std::string t(1, codigo);
    for (int i = 0; i < n; i++) t += " " + std::to_string(o[i]);
    if (texto != nullptr) t += std::string(" '") + texto + "'";
    static_cast<ordenes_t *>(dato)->push_back(t);
}

TEST_F(Iconos, OrdenesDeLosDibujos)
{
    struct {
        const char *cadena;
        ordenes_t esperado;
    } casos[] = {
        {"L\xF0\x10\x05\xFB", {"L -16 16 5 -5"}},
        {"R\xFE\xFE\x20\x10Q\x0C", {"R -2 -2 32 16", "Q 12"}},
        {"T\x01\xFFHola", {"T 1 -1 'Hola'"}},
        {"E\x01\x02\x0A\x14", {"E 1 2 10 20"}},
        {"L\x01\x02", {}},                       // ends before its operands: nothing read past the end
        {"Q\x03L\x01", {"Q 3"}},
        {"A\x01\x01\x05\x05\x00", {}},           // the NUL ends the string
        {"Z\x01Q\x02", {"Q 2"}},                  // an unknown code is skipped (internal error)
        {"\xB4\x01\x02\x03\x04", {"L 1 2 3 4"}},  // a negative code counts as its absolute value
    };
    for (const auto &c : casos) {
        const char *dib[2] = {c.cadena, nullptr};
        ordenes_t visto;
        micono_recorre_dibujo(dib, anota, &visto);
        EXPECT_EQ(visto, c.esperado) << c.cadena;
    }
}

TEST_F(Iconos, RegistrosDePuntoYTexto)
{
    ptx_t *p = ptx_crea(p_crea(1, 2), 3, 4, 0.5, "P-1");
    EXPECT_DOUBLE_EQ(ptx_angulo(p), 0.5);
    EXPECT_STREQ(ptx_texto(p), "P-1");
    EXPECT_EQ(p->punto->x, 1);
    ptx_libera(p);
}

}   // namespace
