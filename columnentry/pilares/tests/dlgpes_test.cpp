// Tests of the worst-case examination of a column span on a designed job:
// the forces of each row against the section checks' own steps, a hand
// figure of the minimum eccentricity, the piece that holds the governing
// triple, the refusals of a second preparation and of a list of the wrong
// family, the texts, and dialog 4127 driven by its events (title, list,
// rows chosen, the start of the column).
#include "dlgpes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "armpilar.h"
#include "bucledlg.h"
#include "convers.h"
#include "dialogos_prueba.h"
#include "velkconf.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "diseno_prueba.h"
#include "hpesimo.h"
#include "listaitm.h"
#include "obtramo.h"
#include "plat_ventana.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "prueba_pixel_dialogo.h"

namespace {

std::vector<std::function<void(qdlog)>> &s_pasos = guion_prueba().pasos;
int &s_eventos = guion_prueba().eventos;
inline plat_color_t pixel(qdlog d, int x, int y) { return prueba_pixel_dialogo(d, x, y); }
// Pixels of an item's rectangle (inset by margen) other than the colour fondo.
int tinta(qdlog d, int16_t id, int margen, plat_color_t fondo)
{
    const rect16_t r = dlg_GetItem(d, id)->ritem;
    int n = 0;
    for (int y = r.top + margen; y < r.bottom - margen; y++)
        for (int x = r.left + margen; x < r.right - margen; x++) n += pixel(d, x, y) != fondo;
    return n;
}

class Pesimos : public ObraDiseno {
protected:
    pantalla_planta_t pantalla_{};
    void SetUp() override
    {
        ObraDiseno::SetUp();
        pantalla_dialogos_abre(unidad, &pantalla_);
        guion_reinicia();
        dlgpes_pon_observador(guion_observador);
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        entrada_r({4, (uint8_t)diams[0]}, {0, 0}, {0, 0});
        entrada_r({4, (uint8_t)diams[3]}, {2, (uint8_t)diams[3]}, {2, (uint8_t)diams[3]});
    }
    void TearDown() override
    {
        if (dlgpes_preparado()) dlgpes_termina(FALSO);
        dlgpes_pon_observador(NULL);
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        pantalla_dialogos_cierra(&pantalla_);
        o.pilar = NULL;
        o.numPilares = 0;
        ObraDiseno::TearDown();
    }
    int32_t sistema_ = 1;
    tramo_result_t *res(pilar_t *p, uint16_t t) { return obtramo_resultado(p, t); }
    // A two-floor column designed with the span sets bottom up.
    pilar_t *disenado(const sets_t &abajo, const sets_t &arriba)
    {
        pilar_t *p = columna({1, 1});
        disena(p, abajo, {abajo, arriba});
        return p;
    }
    const sets_t pesado = {{8, 3, 1.5}, {6, 0.5, 2.5}, {40, 0, 0}}, ligero = {{4, 0.2, 0.1}};
};

// Each row of a span's set comes out of the examination with the forces the
// section check computes for that vertex with the span's own lengths, and
// the section verdict is the equilibrium's with the span's bars.  Hand
// figure: N 40 with no moments in the 0.30 x 0.30 piece takes the minimum
// eccentricity max(0.30 / 20, 0.02) = 0.02 m on My: 0.8 t.m.
TEST_F(Pesimos, LasFilasSonLasDeLaComprobacionDeLaSeccion)
{
    pilar_t *p = disenado(pesado, ligero);
    ASSERT_FALSE(res(p, 0)->insuficiente);
    pesimos_t *inf = conjunto(pesado), *sup = conjunto(ligero);
    EXPECT_TRUE(dlgpes_prepara(&p->planta[0], &p->planta[1], inf, sup, NULL, NULL, NULL, NULL, res(p, 0), res(p, 1),
                               &o, p, 0));
    double Lx, Ly, h;
    dimenpil_geometria_tramo(&o, p, 0, &Lx, &Ly, &h, NULL, NULL);
    pos_barras_t pos{0, NULL};
    armpilar_posicion_barras(&p->planta[0], res(p, 0), serie(), serie(), NULL, 2.5, FALSO, &pos);
    ASSERT_GT(pos.numero, 0);
    for (uint16_t f = 0; f < 3; f++) {
        SCOPED_TRACE(f);
        double a1, mx1, my1, a2, mx2, my2;
        const BOOL ok = dlgpes_esfuerzos_combinacion(&o, p, 0, &p->planta[0], inf, NULL, NULL, horm, acero, f, &a1, &mx1,
                                                     &my1, &a2, &mx2, &my2);
        double N1, N2, Mxd, Myd, al = 0, ac = 0, c1 = 0, c2 = 0;
        const int r = armpilar_comprueba_esfuerzos(pesado[f][0], pesado[f][1], pesado[f][2], &N1, &N2, &Mxd, &Myd,
                                                   &p->planta[0], Lx, Ly, h, horm, acero, 0, 1, &pos, &al, &ac, &c1,
                                                   &c2);
        EXPECT_EQ(ok != FALSO, r != 2);
        EXPECT_DOUBLE_EQ(a1, N1);
        EXPECT_DOUBLE_EQ(a2, N2);
        EXPECT_DOUBLE_EQ(mx1, Mxd);
        EXPECT_DOUBLE_EQ(my1, Myd);
        EXPECT_EQ(mx2, mx1);
        EXPECT_EQ(my2, my1);
        const BOOL valido = dlgpes_recalcula_fila(NULL, (int16_t)f, 10, 11, 12);
        EXPECT_EQ(dlgpes_fila_actual(), f);
        EXPECT_EQ(valido != FALSO, armpilar_seccion_resiste(a1, mx1, my1, horm, acero, &p->planta[0], &pos, NULL, NULL,
                                                            NULL, NULL, &al, &ac, &c1) != 0);
        if (f == 2) {   // the hand figure
            EXPECT_DOUBLE_EQ(a1, 40.0);
            EXPECT_DOUBLE_EQ(mx1, 0.0);
            EXPECT_NEAR(my1, 0.8, 1e-12);
        }
    }
    // no row beyond the list
    EXPECT_FALSE(dlgpes_esfuerzos_combinacion(&o, p, 0, &p->planta[0], inf, NULL, NULL, horm, acero, 3, NULL, NULL,
                                              NULL, NULL, NULL, NULL));
    // the valid last row: a neutral-axis direction of unit length
    ASSERT_TRUE(dlgpes_recalcula_fila(NULL, 2, 10, 11, 12));
    double c, s, d1, d2;
    ASSERT_TRUE(dlgpes_resultado(&c, &s, &d1, &d2));
    double a1, mx1, my1, r, t, u, v, al, ac, co;
    dlgpes_esfuerzos_combinacion(&o, p, 0, &p->planta[0], inf, NULL, NULL, horm, acero, 2, &a1, &mx1, &my1, NULL, NULL,
                                 NULL);
    ASSERT_NE(armpilar_seccion_resiste(a1, mx1, my1, horm, acero, &p->planta[0], &pos, &r, &t, &u, &v, &al, &ac, &co), 0);
    EXPECT_EQ(c, r);   // the equilibrium's direction and corner strains
    EXPECT_EQ(s, t);
    EXPECT_EQ(d1, u);
    EXPECT_EQ(d2, v);
    EXPECT_NEAR(c * c + s * s, 1.0, 1e-6);
    EXPECT_LT(d1, d2);
    sechorm_libera_pos_barras(&pos);
}

// The governing triple of the stored bars is a vertex of the span's own set
// (lower piece examined first) or of the set above (upper piece).  A second
// preparation is refused and the open one stays as it was.
TEST_F(Pesimos, LaPiezaDelPesimoYUnaSegundaPreparacion)
{
    pilar_t *p = disenado(pesado, ligero);
    pesimos_t *inf = conjunto(ligero), *sup = conjunto(pesado);   // the heavy forces above
    EXPECT_FALSE(dlgpes_prepara(&p->planta[0], &p->planta[1], inf, sup, NULL, NULL, NULL, NULL, res(p, 0), res(p, 1),
                                &o, p, 0));
    EXPECT_TRUE(dlgpes_preparado());
    double N;
    dlgpes_referencia(&N, NULL, NULL);
    EXPECT_TRUE(N == 8 || N == 6 || N == 40) << N;
    pesimos_t *otro = conjunto(pesado);
    EXPECT_FALSE(dlgpes_prepara(&p->planta[0], &p->planta[1], otro, NULL, NULL, NULL, NULL, NULL, res(p, 0), NULL, &o,
                                p, 0));
    double N2;
    dlgpes_referencia(&N2, NULL, NULL);
    EXPECT_EQ(N2, N);
    // the upper piece examined: its rows are those of the set above, with
    // the span above's lengths
    dlgpes_selecciona_superior(NULL, NULL, NULL, 10, 11, 12);
    EXPECT_TRUE(dlgpes_examina_superior());
    dlgpes_recalcula_fila(NULL, 1, 10, 11, 12);
    double a1, mx1, my1, b1, b2, b3;
    ASSERT_TRUE(dlgpes_esfuerzos_combinacion(&o, p, 1, &p->planta[1], sup, NULL, NULL, horm, acero, 1, &a1, &mx1, &my1,
                                             &b1, &b2, &b3));
    EXPECT_DOUBLE_EQ(a1, pesado[1][0]);
    EXPECT_GE(my1, pesado[1][2]);
    dlgpes_termina(FALSO);
    // the heavy set below: the lower piece holds it
    EXPECT_TRUE(dlgpes_prepara(&p->planta[0], &p->planta[1], otro, conjunto(ligero), NULL, NULL, NULL, NULL, res(p, 0),
                               res(p, 1), &o, p, 0));
    dlgpes_termina(FALSO);
    EXPECT_FALSE(dlgpes_preparado());
}

// A steel piece with only the cold-formed list of a rolled member is
// refused; so is a concrete piece without its set.
TEST_F(Pesimos, ListasQueNoSonDeLaPiezaSeRehusan)
{
    pilar_t *p = pilar({1}, true);
    combs_pilar_t conf{};
    double c[1][6] = {{1, 0, 0, 0, 0, 0}};
    uint16_t vs[1] = {0};
    conf.numCombs = 1;
    conf.comb = c;
    conf.hay_viento_o_sismo = vs;
    EXPECT_FALSE(dlgpes_prepara(&p->planta[0], NULL, NULL, NULL, &conf, NULL, NULL, NULL, res(p, 0), NULL, &o, p, 0));
    EXPECT_FALSE(dlgpes_preparado());
    pilar_t *q = columna({1});
    EXPECT_FALSE(dlgpes_prepara(&q->planta[0], NULL, NULL, NULL, NULL, NULL, NULL, NULL, res(q, 0), NULL, &o, q, 0));
    EXPECT_FALSE(dlgpes_preparado());
}

// The dialog on span 0 of a designed column, opened by the walk as the
// forces dialog does: title, list of the set with the reference row, both
// pieces offered with the lower one marked, the reinforcement and
// dimensions texts; choosing the last row computes that row.  Then the
// column start: no choice of piece, the start's title.
TEST_F(Pesimos, ElDialogoDesdeElRecorridoDeLosTramos)
{
    pilar_t *p = disenado(pesado, ligero);
    o.pilar = p;
    o.numPilares = 1;
    FILE *fEnv = NULL, *fEsf = NULL;
    std::string epp = unidad.en(ruta_tmp(".EPP")), ehp = unidad.en(ruta_tmp(".EHP"));
    fEnv = fopen(epp.c_str(), "rb");
    fEsf = fopen(ehp.c_str(), "rb");
    ASSERT_NE(fEnv, nullptr);
    ASSERT_NE(fEsf, nullptr);
    std::string titulo, armado, dims;
    int filas = 0;
    bool dos = false, marcada = false, fila2 = false;
    s_pasos = {[&](qdlog d) {
                   titulo = d->titulo != NULL ? d->titulo : "";
                   filas = li_GetNumLineas(dlg_GetItem(d, 4));
                   dos = !oculto(d, 1) && !oculto(d, 2);
                   marcada = dlg_ItemMarcado(dlg_GetItem(d, 1)) != FALSO;
                   armado = texto(d, 8);
                   dims = texto(d, 9);
                   qitem l = dlg_GetItem(d, 4);
                   li_SetCeldaActual(l, 2, 0);
                   l->func(d, l, NULL);
                   fila2 = dlgpes_fila_actual() == 2;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    EXPECT_TRUE(obtramo2_procesa_tramo(&o, p, 0, fEsf, fEnv, dlgpes_dialogo_pesimos));
    EXPECT_FALSE(dlgpes_preparado());
    EXPECT_NE(titulo.find("del pilar P7, planta 1"), std::string::npos) << titulo;
    EXPECT_EQ(titulo.find("tramo"), std::string::npos) << titulo;
    EXPECT_EQ(filas, 3);
    EXPECT_TRUE(dos);
    EXPECT_TRUE(marcada);
    EXPECT_TRUE(fila2);
    EXPECT_EQ(dims, "0.30x0.30");
    const tramo_result_t *r = res(p, 0);
    char esq[32];
    dlgpes_texto_barras(esq, sizeof esq, serie(), r->rr.esq.numBarras, r->rr.esq.indDiam);
    EXPECT_EQ(armado.rfind(esq, 0), 0u) << armado;
    EXPECT_NE(armado.find(" e:"), std::string::npos) << armado;

    s_pasos = {[&](qdlog d) {
                   titulo = d->titulo != NULL ? d->titulo : "";
                   dos = !oculto(d, 1) || !oculto(d, 2);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    EXPECT_TRUE(obtramo2_procesa_arranque(&o, p, fEnv, dlgpes_dialogo_pesimos));
    EXPECT_NE(titulo.find("del arranque del pilar P7"), std::string::npos) << titulo;
    EXPECT_FALSE(dos);
    fclose(fEnv);
    fclose(fEsf);
}

// The section drawing (item 5) of a valid row on the headless screen: the
// piece's outline, each bar a circle of its own radius (half its diameter:
// drawn with the diameter as radius it came out twice as large), the
// neutral axis in another colour through the section's centre; the
// diagrams (item 6), one in each third of its height, and the envelope
// view with its axes (item 7) drawn, its mark following the row chosen, and blank diagrams for a row whose
// computation fails.
TEST_F(Pesimos, LaSeccionLlevaLasBarrasASuRadio)
{
    pilar_t *p = disenado(pesado, ligero);
    o.pilar = p;
    o.numPilares = 1;
    FILE *fEnv = fopen(unidad.en(ruta_tmp(".EPP")).c_str(), "rb");
    FILE *fEsf = fopen(unidad.en(ruta_tmp(".EHP")).c_str(), "rb");
    ASSERT_NE(fEnv, nullptr);
    ASSERT_NE(fEsf, nullptr);
    struct medida_t {
        double diam, radio_izq, radio_der, escala;
    };
    std::vector<medida_t> barras;
    int ancho_pieza = 0, eje = 0, diagramas = 0, envolvente = 0, fila_valida = -1, bandas[3] = {0, 0, 0};
    bool eje_centro = false;
    int marca_movida = -1;   // -1: a list of one row (the fixture has more)
    double W = 0;
    s_pasos = {[&](qdlog d) {
                   // the first row of the list whose computation is valid
                   qitem l = dlg_GetItem(d, 4);
                   for (int16_t f = 0; f < li_GetNumLineas(l) && fila_valida < 0; f++) {
                       li_SetCeldaActual(l, f, 0);
                       l->func(d, l, NULL);
                       if (dlgpes_resultado(NULL, NULL, NULL, NULL)) fila_valida = f;
                   }
                   if (fila_valida < 0) return;
                   for (int16_t id : {5, 6, 7}) dlg_RedibujaItem(d, dlg_GetItem(d, id));
                   const rect16_t r = dlg_GetItem(d, 5)->ritem;
                   const plat_color_t fondo = pixel(d, r.left + 1, r.top + 1);
                   const int cy = (r.top + r.bottom) / 2, cx = (r.left + r.right) / 2;
                   // the outline on the centre row and column
                   int xl = r.left, xr = r.right - 1, yt = r.top;
                   while (xl < cx && pixel(d, xl, cy) == fondo) xl++;
                   while (xr > cx && pixel(d, xr, cy) == fondo) xr--;
                   while (yt < cy && pixel(d, cx, yt) == fondo) yt++;
                   const plat_color_t pieza = pixel(d, xl, cy);
                   ancho_pieza = xr - xl;
                   W = descpiez_hdim_x(p->planta[0].pieza);
                   const double esc = ancho_pieza / W;
                   const double H = descpiez_hdim_y(p->planta[0].pieza);
                   const pos_barras_t *pos = dlgpes_barras();
                   for (uint16_t i = 0; pos != NULL && i < pos->numero; i++) {
                       const barra_sec_t &b = pos->barra[i];
                       const int px = (int)std::lround(xl + (b.x + W / 2) * esc);
                       const int py = (int)std::lround(yt + (H / 2 - b.y) * esc);
                       int der = 0, izq = 0;
                       while (der < 40 && pixel(d, px + der, py) != pieza) der++;
                       while (izq < 40 && pixel(d, px - izq, py) != pieza) izq++;
                       barras.push_back({b.diam, (double)izq, (double)der, esc});
                   }
                   // the neutral axis: ink of neither the background nor the piece
                   for (int y = r.top; y < r.bottom; y++)
                       for (int x = r.left; x < r.right; x++) {
                           const plat_color_t c = pixel(d, x, y);
                           eje += c != fondo && c != pieza;
                       }
                   // the axis runs through the section's centre (its own colour there)
                   const int ox = (int)std::lround(xl + W / 2 * esc), oy = (int)std::lround(yt + H / 2 * esc);
                   for (int y = oy - 2; y <= oy + 2; y++)
                       for (int x = ox - 2; x <= ox + 2; x++) {
                           const plat_color_t c = pixel(d, x, y);
                           eje_centro |= c != fondo && c != pieza;
                       }
                   diagramas = tinta(d, 6, 4, pixel(d, dlg_GetItem(d, 6)->ritem.left + 3,
                                                    dlg_GetItem(d, 6)->ritem.top + 3));
                   // the three diagrams, one a third of the item's height
                   const rect16_t r6 = dlg_GetItem(d, 6)->ritem;
                   const plat_color_t fondo6 = pixel(d, r6.left + 3, r6.top + 3);
                   const int alto = (r6.bottom - r6.top - 4) / 3;
                   for (int k = 0; k < 3; k++)
                       for (int y = r6.top + 2 + k * alto + 1; y < r6.top + 2 + (k + 1) * alto - 1; y++)
                           for (int x = r6.left + 4; x < r6.right - 4; x++) bandas[k] += pixel(d, x, y) != fondo6;
                   envolvente = tinta(d, 7, 4, pixel(d, dlg_GetItem(d, 7)->ritem.left + 3,
                                                     dlg_GetItem(d, 7)->ritem.top + 3));
                   // the envelope view marks the current row: another row, another picture
                   auto imagen7 = [&] {
                       std::vector<plat_color_t> v;
                       const rect16_t r7 = dlg_GetItem(d, 7)->ritem;
                       for (int y = r7.top + 3; y < r7.bottom - 3; y++)
                           for (int x = r7.left + 3; x < r7.right - 3; x++) v.push_back(pixel(d, x, y));
                       return v;
                   };
                   const std::vector<plat_color_t> con_fila = imagen7();
                   if (li_GetNumLineas(l) >= 2) {
                       li_SetCeldaActual(l, fila_valida == 0 ? 1 : 0, 0);
                       l->func(d, l, NULL);
                       dlg_RedibujaItem(d, dlg_GetItem(d, 7));
                       marca_movida = imagen7() != con_fila ? 1 : 0;
                   }
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    EXPECT_TRUE(obtramo2_procesa_tramo(&o, p, 0, fEsf, fEnv, dlgpes_dialogo_pesimos));
    fclose(fEnv);
    fclose(fEsf);
    ASSERT_GE(fila_valida, 0);
    EXPECT_GT(ancho_pieza, 60);
    ASSERT_FALSE(barras.empty());
    for (const medida_t &m : barras) {
        SCOPED_TRACE(m.diam);
        const double radio = m.diam / 2 * m.escala;
        EXPECT_GT(radio, 4.0);   // big enough to tell a radius from a diameter
        // across the circle on the centre's row (the centre found within a
        // pixel or so, the sum of both sides is not moved by it)
        EXPECT_NEAR(m.radio_izq + m.radio_der, 2 * radio, 2.5) << m.radio_izq << " " << m.radio_der;
        EXPECT_LT(std::max(m.radio_izq, m.radio_der), radio + 3.0);
    }
    EXPECT_GT(eje, 20);
    EXPECT_TRUE(eje_centro);
    EXPECT_GT(diagramas, 50);
    for (int k = 0; k < 3; k++) EXPECT_GT(bandas[k], 10) << k;
    EXPECT_GT(envolvente, 20);
    EXPECT_EQ(marca_movida, 1);
}

}  // namespace
