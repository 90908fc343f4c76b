// Tests of the beam bar table editor: bar layouts worked by hand, the layer
// check for one, two and three layers, the range cells, Add refused for
// equal bars, the bar counts of the edit line, OK refused for an entry
// without base bars, and Cancel.
#include "dgtviga.h"

#include "prueba_editores.h"
#include "../../../environment/tests/prueba_pixeles.h"

#include <cmath>

#include "datmater.h"
#include "herram.h"
#include "listaitm.h"
#include "tablosas.h"
#include "tabgen.h"

namespace {

qdlog D() { return dlg_GetDlogPtr(); }
qitem I(int16_t id) { return dlg_GetItem(D(), id); }
void escribe(int16_t id, const char *t)
{
    dlg_SetTextoItem(D(), I(id), t);
    dgtviga_item(D(), I(id), nullptr);
}

class Vigas : public PruebaEditores {
protected:
    tabla_armado_t *original_ = nullptr;
    static inline tabla_armado_t **s_slot = nullptr;
    static inline uint8_t s_d16 = 0, s_d25 = 0, s_d12 = 0;

    void SetUp() override
    {
        PruebaEditores::SetUp();
        s_slot = dgtcomun_tabla_tipo(datos(), TABLA_ARM_VIGAS_INF_NORMALES, 0);
        ASSERT_NE(s_slot, nullptr);
        ASSERT_NE(*s_slot, nullptr);
        const serie_diametros_t *s = serie();
        for (uint16_t i = 0; i < s->numDiams; i++) {
            if (s->diam[i].diametro_mm == 16) s_d16 = (uint8_t)i;
            if (s->diam[i].diametro_mm == 25) s_d25 = (uint8_t)i;
            if (s->diam[i].diametro_mm == 12) s_d12 = (uint8_t)i;
        }
        ASSERT_EQ(s->diam[s_d16].diametro_mm, 16);
        ASSERT_EQ(s->diam[s_d25].diametro_mm, 25);
        tablosas_ordena_vigas(*s_slot, s);
        original_ = tab_copia(*s_slot);
    }
    void TearDown() override
    {
        if (original_ != nullptr) tab_libera(original_);
        PruebaEditores::TearDown();
    }
    const serie_diametros_t *serie() { return dgtcomun_diametros_tabla(datos(), TABLA_ARM_VIGAS_INF_NORMALES, 0); }
    int16_t edita(const std::vector<std::function<void()>> &pasos)
    {
        return corre(pasos, [&] { return dgtviga_edita(datos(), norma(), TABLA_ARM_VIGAS_INF_NORMALES, 0); });
    }
    tabla_armado_t *tabla() { return *s_slot; }
    static tab_ent_vigas_t ent(uint8_t n, uint8_t d, uint8_t n1, uint8_t d1, double a0, double a1, double c0, double c1)
    {
        tab_ent_vigas_t e{};
        e.base = {n, d};
        e.ref1 = {n1, n1 ? d1 : (uint8_t)0};
        e.anchoMin = a0;
        e.anchoMax = a1;
        e.cantoMin = c0;
        e.cantoMax = c1;
        return e;
    }
};

// Two 16 mm bars at 0.30 m: one layer, 0.30 - 0.052 - 2 x 0.016 = 0.216;
// one bar gives the width itself; six 25 mm bars at 0.30 m: u = 0.248,
// five bars and their four spacings of 25 mm take 0.225, a sixth would
// take 0.275: five in the first layer (free 0.248 - 5 x 0.025 = 0.123,
// spacing 0.123 / 4), one in the second.
TEST_F(Vigas, DisposicionDeBarras)
{
    const serie_diametros_t *s = serie();
    double sep = 0;
    tab_ent_vigas_t e = ent(2, s_d16, 0, 0, 0.30, 9.99, 0.30, 9.99);
    EXPECT_EQ(dgtviga_capas(s, &e, 0.30, &sep), 1);
    EXPECT_NEAR(sep, 0.216, 1e-12);
    e.base.numBarras = 1;
    EXPECT_EQ(dgtviga_capas(s, &e, 0.30, &sep), 1);
    EXPECT_EQ(sep, 0.30);
    e = ent(6, s_d25, 0, 0, 0.30, 0.30, 0.30, 0.60);
    EXPECT_EQ(dgtviga_capas(s, &e, 0.30, &sep), 2);
    EXPECT_NEAR(sep, 0.123 / 4, 1e-12);
    e.base.numBarras = 0;
    EXPECT_EQ(dgtviga_capas(s, &e, 0.30, &sep), 0);
}

// The layer check: one layer passes unless the spacing at the largest
// width passes 0.35 m; two and three layers need the depth for them.
TEST_F(Vigas, ComprobacionDeCapas)
{
    const serie_diametros_t *s = serie();
    struct {
        uint8_t n;
        double a0, a1, c0;
        bool bien;
    } casos[] = {
        {2, 0.30, 0.40, 0.30, true},    // one layer, 0.316 at 0.40
        {2, 0.30, 0.50, 0.30, false},   // 0.416 at 0.50: above 0.35
        {6, 0.30, 0.30, 0.30, false},    // two layers: (2 x 0.025 + 0.025) / 2 + 0.026 = 0.0635 > 0.03
        {6, 0.30, 0.30, 0.70, true},     // 0.07 >= 0.0635
        {11, 0.30, 0.30, 0.80, false},   // three layers: (0.075 + 0.05) / 2 + 0.026 = 0.0885 > 0.08
        {11, 0.30, 0.30, 0.90, true},
        {6, 0.30, 0.30, 0.24, false},    // a depth under 0.25 never takes two layers
    };
    for (const auto &c : casos) {
        tab_ent_vigas_t e = ent(c.n, s_d25, 0, 0, c.a0, c.a1, c.c0, 9.99);
        if (c.n == 2) e.base.indDiam = s_d16;
        EXPECT_EQ(dgtviga_capas_bien(s, &e) != FALSO, c.bien) << (int)c.n << " " << c.a1 << " " << c.c0;
    }
}

// The cells: spacings "21" at the minimum width and "??" at a maximum of
// 9.99 ("---"); 0 in column 4 sets no maximum, 0.5 in column 3 changes
// nothing; Add with the bars of an entry shows 620 with its number; 5 bars
// typed into an empty base take the first diameter, 0 clears it and hides
// the rows; Cancel gives the table back.
TEST_F(Vigas, CeldasYLineaDeEdicion)
{
    tabla_armado_t *t = tabla();
    ASSERT_GE(t->numEntradas, 3);
    t->numEntradas = 3;
    t->lista.vigas[0] = ent(2, s_d16, 0, 0, 0.30, 9.99, 0.30, 9.99);
    t->lista.vigas[1] = ent(2, s_d25, 0, 0, 0.30, 0.40, 0.30, 9.99);
    t->lista.vigas[2] = ent(3, s_d25, 0, 0, 0.30, 0.40, 0.30, 9.99);
    tablosas_ordena_vigas(t, serie());
    tab_libera(original_);
    original_ = tab_copia(t);
    static std::vector<std::string> c;
    static std::vector<int> v;
    c.clear();
    v.clear();
    EXPECT_EQ(edita({[] {
                         int16_t l16 = -1;
                         for (int16_t i = 0; i < 3; i++)
                             if ((*s_slot)->lista.vigas[i].base.indDiam == s_d16) l16 = i;
                         c.push_back(dgtviga_celda(l16, 7));
                         c.push_back(dgtviga_celda(l16, 4));
                         dgtviga_cambia_celda(l16, 4, "40");
                         c.push_back(dgtviga_celda(l16, 4));
                         dgtviga_cambia_celda(l16, 4, "0");
                         c.push_back(dgtviga_celda(l16, 4));
                         dgtviga_cambia_celda(l16, 3, "0.5");
                         c.push_back(dgtviga_celda(l16, 3));
                         // the edit line takes the 16 mm entry and is added again
                         li_SetCeldaActual(I(7), l16, 3);
                         dgtviga_clic_linea(l16);
                         escribe(23, "50");
                         dgtviga_item(D(), I(24), nullptr);
                         v.push_back((*s_slot)->numEntradas);
                         // base counts
                         escribe(12, "0");
                         v.push_back(dgtviga_edicion()->base.indDiam);
                         v.push_back(dlg_ItemVisible(I(13)));
                         escribe(12, "5");
                         v.push_back(dgtviga_edicion()->base.indDiam == (*s_slot)->diametros.indDiam[0]);
                         v.push_back(dlg_ItemVisible(I(13)));
                         v.push_back(dlg_ItemVisible(I(16)));
                         dlg_TerminaDlog(0);
                     }}),
              0);
    ASSERT_EQ(c.size(), 5u);
    const std::string sep = msg_texto(TAB_CATALOGO, 821);
    EXPECT_EQ(c[0], "21 " + sep + " ??");
    EXPECT_EQ(c[1], "---");
    EXPECT_EQ(c[2], "40");
    EXPECT_EQ(c[3], "---");
    EXPECT_EQ(c[4], "30");
    EXPECT_EQ(v, (std::vector<int>{3, 0, 0, 1, 1, 0}));
    EXPECT_EQ(cajas_con(620), 1);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// The two sketches on the screen: inside each, the ink of the section's
// outline bounds a square (30 x 30 cm at the minimum, 60 x 60 at the
// maximum, both square) with a circle at each corner: ink on each circle's
// inner side, none at the centre nor between two circles.
TEST_F(Vigas, CroquisConCuatroCirculos)
{
    tabla_armado_t *t = tabla();
    t->numEntradas = 1;
    t->lista.vigas[0] = ent(2, s_d16, 0, 0, 0.30, 0.60, 0.30, 0.60);
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                  VistaDialogo vista(D());
                  for (int16_t id : {(int16_t)33, (int16_t)34}) {
                      const rect16_t r = I(id)->ritem;
                      const int x0 = r.left + 4, x1 = r.right - 4, y0 = r.top + 4, y1 = r.bottom - 4;
                      const plat_color_t fondo = vista.en((x0 + x1) / 2, (y0 + y1) / 2);
                      int bx0 = x1, bx1 = x0, by0 = y1, by1 = y0;
                      for (int y = y0; y < y1; y++)
                          for (int x = x0; x < x1; x++)
                              if (vista.en(x, y) != fondo) {
                                  bx0 = std::min(bx0, x), bx1 = std::max(bx1, x);
                                  by0 = std::min(by0, y), by1 = std::max(by1, y);
                              }
                      auto tinta = [&](double fx, double fy) {
                          const int cx = bx0 + (int)std::lround(fx * (bx1 - bx0)), cy = by0 + (int)std::lround(fy * (by1 - by0));
                          for (int y = cy - 2; y <= cy + 2; y++)
                              for (int x = cx - 2; x <= cx + 2; x++)
                                  if (vista.en(x, y) != fondo) return 1;
                          return 0;
                      };
                      v.push_back(std::abs((bx1 - bx0) - (by1 - by0)) <= 2);
                      // each circle's side towards the middle: 25 % and 75 %
                      v.push_back(tinta(0.125, 0.25) + tinta(0.875, 0.25) + tinta(0.125, 0.75) + tinta(0.875, 0.75));
                      v.push_back(tinta(0.5, 0.5) + tinta(0.5, 0.125) + tinta(0.125, 0.5));
                  }
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{1, 4, 0, 1, 4, 0}));
}

// Modify: the edit line given the bars of another entry is refused with
// 621 naming it; on its own line with new ranges it is taken and marks the
// table modified.
TEST_F(Vigas, ModificarConBarrasDeOtra)
{
    tabla_armado_t *t = tabla();
    ASSERT_GE(t->numEntradas, 2);
    t->numEntradas = 2;
    t->lista.vigas[0] = ent(2, s_d16, 0, 0, 0.30, 9.99, 0.30, 9.99);
    t->lista.vigas[1] = ent(3, s_d16, 0, 0, 0.30, 9.99, 0.30, 9.99);
    tablosas_ordena_vigas(t, serie());
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita({[] {
                  li_SetCeldaActual(I(7), 0, 3);
                  dgtviga_clic_linea(0);
                  const int otra = (*s_slot)->lista.vigas[1].base.numBarras;
                  char n[8];
                  snprintf(n, sizeof n, "%d", otra);
                  escribe(12, n);   // the bars of line 2
                  dgtviga_item(D(), I(25), nullptr);
                  v.push_back(dgtviga_modificada());
                  li_SetCeldaActual(I(7), 0, 3);
                  dgtviga_clic_linea(0);
                  escribe(22, "40");
                  dgtviga_item(D(), I(25), nullptr);
                  v.push_back(dgtviga_modificada());
                  v.push_back((*s_slot)->numEntradas);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(cajas_con(621), 1);
}

// The diameters button: unmarking a diameter two entries use and
// confirming 367 deletes both; the third entry stays; Cancel gives the
// table back.
TEST_F(Vigas, DiametroQuitadoBorraSusEntradas)
{
    tabla_armado_t *t = tabla();
    ASSERT_GE(t->numEntradas, 3);
    ASSERT_GE(t->diametros.numDiams, 2);
    const uint8_t a = (uint8_t)t->diametros.indDiam[0], b = (uint8_t)t->diametros.indDiam[1];
    static uint8_t s_a;
    s_a = a;
    t->numEntradas = 3;
    t->lista.vigas[0] = ent(2, a, 0, 0, 0.30, 9.99, 0.30, 9.99);
    t->lista.vigas[1] = ent(3, a, 0, 0, 0.30, 9.99, 0.30, 9.99);
    t->lista.vigas[2] = ent(2, b, 0, 0, 0.30, 9.99, 0.30, 9.99);
    tablosas_ordena_vigas(t, serie());
    tab_libera(original_);
    original_ = tab_copia(t);
    static std::vector<int> v;
    v.clear();
    cajas_botones = {0};   // Yes to 367
    EXPECT_EQ(edita({[] { dgtviga_item(D(), I(32), nullptr); },
                     [] {
                         qdlog d = D();
                         for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
                             if (it->id == 3 + s_a) dlg_MarcaItem(it, FALSO);
                         GuionPrueba::clic_id(0);
                     },
                     [] {},
                     [] {},
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGTVIGA_DIALOGO);
                         v.push_back((*s_slot)->numEntradas);
                         v.push_back((*s_slot)->numEntradas > 0 ? (*s_slot)->lista.vigas[0].base.indDiam != s_a : 0);
                         v.push_back(dgtviga_modificada());
                         dlg_TerminaDlog(0);
                     }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(cajas_con(367), 1);
    EXPECT_TRUE(tab_iguales(tabla(), original_));
}

// OK on a table whose only entry has no base bars: 791 with 1, the dialog
// stays open; the entry shows "--" and 0 layers and no layer colour.
TEST_F(Vigas, SinBarrasBaseNoSeAcepta)
{
    tabla_armado_t *t = tabla();
    t->numEntradas = 1;
    t->lista.vigas[0] = ent(0, 0, 0, 0, 0.30, 9.99, 0.30, 9.99);
    static std::vector<int> v;
    v.clear();
    EXPECT_EQ(edita({[] { GuionPrueba::clic_id(0); },
                     [] {},
                     [] {},
                     [] {
                         v.push_back(D() != nullptr && D()->id == DGTVIGA_DIALOGO);
                         v.push_back(std::string(dgtviga_celda(0, 7)) == "-- " + std::string(msg_texto(TAB_CATALOGO, 821)) + " --");
                         v.push_back(std::string(dgtviga_celda(0, 8)) == "0 " + std::string(msg_texto(TAB_CATALOGO, 821)) + " 0");
                         v.push_back(dgtviga_color_celda(0, 7));
                         dlg_TerminaDlog(0);
                     }}),
              0);
    EXPECT_EQ(v, (std::vector<int>{1, 1, 1, -1}));
    char esperado[128];
    snprintf(esperado, sizeof esperado, msg_texto(TAB_CATALOGO, 791), 1);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(esperado), std::string::npos) << cajas_mostradas[0];
}

}   // namespace
