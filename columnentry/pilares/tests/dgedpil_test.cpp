// Tests of the group range of a column changed in place: every way each end
// can move, the storeys that follow, the start span and the base plate.
#include "dgedpil.h"

#include <gtest/gtest.h>

#include "cotas.h"
#include "obra.h"
#include "obragrup.h"
#include "obracond.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "velkspy.h"
#include "velkstr.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dialogos.h"
#include "dobr.h"
#include "plat_dibujo.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "popupitm.h"
#include "prueba_miembro.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "velkmsg.h"

namespace {

class Dgedpil : public PruebaObra {
protected:
    // Groups of 1, 1, 3, 1, 1 floors (floors 1, 2, 3-5, 6, 7).
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        for (uint16_t n : {1, 1, 3, 1, 1}) prueba_grupo_de_plantas(&o, n);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // A column from gpi to gpf whose floors have widths 0.30, 0.31, ...
    pilar_t *pilar(uint16_t gpi, uint16_t gpf)
    {
        const uint16_t i = prueba_pilar_en_grupos(&o, "P1", gpi, gpf, 1.0, 1.0, 0.01);
        pilar_t *p = &o.pilar[i];
        if (gpi > 0) {   // on a transfer: support levels and a span below its first floor
            p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = 2.5;
            p->tramos_gpi.numTramos = 1;
            p->tramos_gpi.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
        return p;
    }
    static double ancho(const planta_pilar_t &s)
    {
        double L, R, B, T;
        descpiez_distancias_bordes(s.pieza, NULL, &R, &L, &T, &B);
        return L + R;
    }
    obra_t o{};
};

// Each row: the old range, the new range, the widths of the floors after
// (the copies of the nearest old floor) and whether each floor kept its
// old span (a level above 0) or got a new unset one.
struct Caso {
    uint16_t gpi0, gpf0, gpi, gpf;
    std::vector<double> anchos;
    std::vector<bool> tramo_viejo;
};

TEST_F(Dgedpil, CadaExtremoSeMueveYLasPlantasSiguenALaMasCercana)
{
    const Caso casos[] = {
        {2, 4, 0, 4, {0.30, 0.30, 0.30, 0.31, 0.32, 0.33}, {false, false, true, true, true, true}},   // start down to foundation
        {2, 4, 2, 5, {0.30, 0.31, 0.32, 0.33, 0.33}, {true, true, true, true, false}},                  // end up
        {0, 4, 2, 4, {0.32, 0.33, 0.34, 0.35}, {true, true, true, true}},                                // start up
        {0, 4, 0, 2, {0.30, 0.31}, {true, true}},                                                        // end down
        {2, 4, 1, 5, {0.30, 0.30, 0.31, 0.32, 0.33, 0.33}, {false, true, true, true, true, false}},     // both out
        {0, 5, 2, 4, {0.32, 0.33, 0.34, 0.35}, {true, true, true, true}},                                // both in
        {0, 2, 4, 5, {0.31}, {false}},                                                                   // past the old end
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.gpi0 << "-" << c.gpf0 << " -> " << c.gpi << "-" << c.gpf);
        pilar_t *p = pilar(c.gpi0, c.gpf0);
        dgedpil_cambia_grupos_pilar(&o, p, c.gpi, c.gpf);
        EXPECT_EQ(p->gpi, c.gpi);
        EXPECT_EQ(p->gpf, c.gpf);
        uint16_t primera = 0, num = 0;
        obra_plantas_de_grupos(&o, c.gpi, c.gpf, &primera, &num);
        EXPECT_EQ(p->primeraPlanta, primera);
        ASSERT_EQ(p->numPlantas, c.anchos.size());
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            EXPECT_NEAR(ancho(p->planta[k]), c.anchos[k], 1e-9) << "floor " << k;
            ASSERT_EQ(p->planta[k].tramos.numTramos, 1);
            EXPECT_EQ(p->planta[k].tramos.tramo[0].cota_superior > 0.0, c.tramo_viejo[k]) << "floor " << k;
        }
        for (uint16_t g = 0; g <= o.numGrupos; g++)
            EXPECT_EQ(prueba_punto_asociado(o.puntos, p->punto, g), g >= c.gpi && g <= c.gpf) << "group " << g;
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
        obra_borra_pilar(&o, 0);
    }
}

TEST_F(Dgedpil, ElArranqueSigueAlNuevoPrimerGrupo)
{
    pilar_t *p = pilar(1, 4);
    dgedpil_cambia_grupos_pilar(&o, p, 0, 4);   // down to the foundation: founded, levels 0
    EXPECT_EQ(p->cimentacion_o_apeo, 'C');
    EXPECT_EQ(p->cota_inf_apoyo_gpi, 0.0);
    EXPECT_EQ(p->tipo_tramo_apoyo_gpi, 1);
    EXPECT_EQ(p->tramos_gpi.numTramos, 0);
    dgedpil_cambia_grupos_pilar(&o, p, 2, 4);   // up from it: levels unset, the founding kept
    EXPECT_EQ(p->cimentacion_o_apeo, 'C');
    EXPECT_EQ(p->cota_sup_apoyo_gpi, TRAMO_COTA_SIN_ASIGNAR);
    EXPECT_EQ(p->tipo_tramo_apoyo_gpi, 0);
    p->cimentacion_o_apeo = 'A';
    dgedpil_cambia_grupos_pilar(&o, p, 1, 4);   // down to a floor: still on a transfer
    EXPECT_EQ(p->cimentacion_o_apeo, 'A');
    EXPECT_EQ(p->cota_inf_apoyo_gpi, TRAMO_COTA_SIN_ASIGNAR);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(Dgedpil, LaPlacaSigueALaPiezaDeLaPrimeraPlanta)
{
    pilar_t *p = pilar(0, 2);
    descpiez_libera(p->planta[1].pieza, NULL);
    p->planta[1].pieza = prueba_pieza_cuadrada(0.2);
    dgedpil_cambia_grupos_pilar(&o, p, 1, 2);   // the steel floor is now the first: default plate
    ASSERT_EQ(descpiez_tipo(p->planta[0].pieza), DESCPIEZ_METALICA);
    EXPECT_NE(p->dat_placa_anclaje, nullptr);
    dgedpil_cambia_grupos_pilar(&o, p, 1, 4);   // the first floor is kept: its plate too
    EXPECT_NE(p->dat_placa_anclaje, nullptr);
    descpiez_libera(p->planta[0].pieza, NULL);
    p->planta[0].pieza = descpiez_crea_hormigon_circular(0.4);
    dgedpil_cambia_grupos_pilar(&o, p, 1, 5);   // a concrete first floor drops it
    EXPECT_EQ(p->dat_placa_anclaje, nullptr);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(Dgedpil, UnRangoImposibleDejaElPilarComoEstaba)
{
    pilar_t *p = pilar(0, 2);
    for (auto [gpi, gpf] : {std::pair<uint16_t, uint16_t>{2, 2}, {3, 1}, {0, 6}}) {
        const auto cajas = prueba_informes([&] { dgedpil_cambia_grupos_pilar(&o, p, gpi, gpf); });
        EXPECT_EQ(cajas.size(), 1u);
        EXPECT_EQ(p->gpi, 0);
        EXPECT_EQ(p->gpf, 2);
        EXPECT_EQ(p->numPlantas, 2);
    }
}

/* ---------------------------------------------------------------- the dialog */

// What the test does at the dialog's first event; then the dialog ends with
// s_fin (a dialog nobody ends is cancelled after many events).
std::function<void(qdlog)> s_paso;
int16_t s_fin = 1;
int s_eventos = 0;
int16_t observador(qdlog d, qevt)
{
    if (++s_eventos > 20000) dlg_TerminaDlog(0);
    if (s_paso) {
        auto paso = s_paso;
        s_paso = nullptr;
        paso(d);
        dlg_TerminaDlog(s_fin);
    }
    return 1;
}

// A text typed into an item and committed (the item's callback).
std::string teclea(qdlog d, int16_t id, const char *texto)
{
    qitem it = dlg_GetItem(d, id);
    dlg_SetTextoItem(d, it, texto);
    it->func(d, it, NULL);
    return dlg_GetTextoItem(it);
}
bool oculto(qdlog d, int16_t id) { return (dlg_GetItem(d, id)->flags & ITEM_OCULTO) != 0; }

class DgedpilDialogo : public Dgedpil {
protected:
    void SetUp() override
    {
        Dgedpil::SetUp();
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_prueba_ventana(1);
        res_InicRecursos(DGEDPIL_RECURSOS, 1);
        s_paso = nullptr;
        s_fin = 1;
        s_eventos = 0;
        dgedpil_pon_observador(observador);
    }
    void TearDown() override
    {
        dgedpil_pon_observador(NULL);
        res_ReiniciaModulo();
        plat_ventana_reinicia();
        Dgedpil::TearDown();
    }
    std::vector<BOOL> asociaciones(uint16_t punto)
    {
        const cota_punto_t &q = o.puntos->PunBase.lista[punto];
        return q.asoc != NULL ? std::vector<BOOL>(q.asoc, q.asoc + o.puntos->numAsoc) : std::vector<BOOL>();
    }
};

// The new-column defaults: no coordinates or fixed-point marks, no scroll
// bar under 30 floors; a reference another column bears, one too long or a
// blank one reverts, a free one is taken; an angle that is not wholly a
// number, or outside [-90, 90], leaves the angle.
TEST_F(DgedpilDialogo, LosDatosDeLosPilaresNuevos)
{
    pilar(0, 5);
    pilar_t t;
    obra_pilar_defecto(&o, &t);
    const std::string ref0 = t.ref;
    t.giro = 0.25;
    std::vector<std::pair<std::string, std::string>> refs;
    std::vector<std::pair<std::string, std::string>> angulos;
    s_paso = [&](qdlog d) {
        for (int16_t id = 352; id <= 362; id++) EXPECT_TRUE(oculto(d, id)) << id;
        EXPECT_TRUE(oculto(d, 14));
        for (const char *r : {"P1", "P123456", "   ", "PX"}) refs.push_back({r, teclea(d, 8, r)});
        for (const char *a : {"abc", "95", "-90.5", "12abc", "nan", "inf", "-30"}) angulos.push_back({a, teclea(d, 10, a)});
    };
    EXPECT_EQ(dgedpil_edita_pilar(&o, -1, &t), 1);
    ASSERT_EQ(refs.size(), 4u);
    EXPECT_EQ(refs[0].second, ref0);
    EXPECT_EQ(refs[1].second, ref0);
    EXPECT_EQ(refs[2].second, ref0);
    EXPECT_EQ(refs[3].second, "PX");
    for (size_t k = 0; k + 1 < angulos.size(); k++) EXPECT_EQ(angulos[k].second, "14.32") << angulos[k].first;
    EXPECT_EQ(angulos.back().second, "-30.00");
    EXPECT_STREQ(t.ref, "PX");
    EXPECT_NEAR(t.giro, -M_PI / 6, 1e-12);
    EXPECT_TRUE(std::isfinite(t.giro));
    obra_libera_pilar(&t, NULL);
}

// An existing column: its coordinates and its fixed point shown; the start
// group by its pop-up (the foundation and the one-floor groups below the
// end): leaving the foundation makes it supported.  Accepted, the job's
// column and its point's groups follow; cancelled, nothing of the job moved.
TEST_F(DgedpilDialogo, ElGrupoInicialPorSuListaYAlCancelarNadaCambia)
{
    pilar_t *p = pilar(0, 5);
    p->fijacion = 4;
    const std::vector<BOOL> asoc0 = asociaciones(p->punto);
    for (int16_t fin : {0, 1}) {
        SCOPED_TRACE(fin);
        s_fin = fin;
        std::string coordenadas;
        int16_t color_fijo = 0, color_otro = 0;
        s_paso = [&](qdlog d) {
            coordenadas = dlg_GetTextoItem(dlg_GetItem(d, 352));
            color_fijo = dlg_GetItem(d, 353 + 4)->color;
            color_otro = dlg_GetItem(d, 353)->color;
            EXPECT_FALSE(oculto(d, 4));
            pop_SetSeleccion(d, 4, 2);   // entries: foundation, 1, 2, 4
            qitem it = dlg_GetItem(d, 4);
            it->func(d, it, NULL);
            EXPECT_TRUE(dlg_GetItem(d, 12)->flags & ITEM_MARCADO);   // supported
        };
        EXPECT_EQ(dgedpil_edita_pilar(&o, 0, p), fin);
        EXPECT_EQ(coordenadas, "   (1.000 m, 1.000 m)");
        EXPECT_EQ(color_fijo, 4);
        EXPECT_NE(color_otro, 4);
        if (fin == 0) {
            EXPECT_EQ(p->gpi, 0);
            EXPECT_EQ(p->cimentacion_o_apeo, 'C');
            EXPECT_EQ(p->numPlantas, 7);
            EXPECT_EQ(asociaciones(p->punto), asoc0);
        } else {
            EXPECT_EQ(p->gpi, 2);
            EXPECT_EQ(p->cimentacion_o_apeo, 'A');
            EXPECT_EQ(p->primeraPlanta, 2);
            EXPECT_EQ(p->numPlantas, 5);
            EXPECT_NE(asociaciones(p->punto), asoc0);
        }
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
    }
}

// The start group raised by its pop-up over a steel storey: with default
// base-plate data the steel storey is the first and has them; while the
// program has none the column is named and the range stays as it was, in
// the dialog and after it.
TEST_F(DgedpilDialogo, ElGrupoInicialSobreUnaPlantaDeAceroSinPlacaSeRehusa)
{
    for (bool placas : {true}) {   // a steel start always gets default plate data
        SCOPED_TRACE(placas);
        const uint16_t h = prueba_pilar_en_grupos(&o, placas ? "P1" : "P2", 0, 5, placas ? 1.0 : 4.0, 1.0);
        pilar_t *p = &o.pilar[h];
        descpiez_libera(p->planta[1].pieza, NULL);
        p->planta[1].pieza = prueba_pieza_cuadrada(0.2);
        int16_t seleccion = -1;
        s_paso = [&](qdlog d) {
            pop_SetSeleccion(d, 4, 1);   // entries: foundation, 1, 2, 4
            qitem it = dlg_GetItem(d, 4);
            it->func(d, it, NULL);
            seleccion = pop_GetSeleccion(d, 4);
        };
        std::vector<std::string> cajas;
        int r = -1;
        cajas = prueba_informes([&] { r = dgedpil_edita_pilar(&o, (int)(p - o.pilar), p); });
        EXPECT_EQ(r, 1);
        if (placas) {
            EXPECT_TRUE(cajas.empty());
            EXPECT_EQ(p->gpi, 1);
            EXPECT_EQ(descpiez_tipo(p->planta[0].pieza), DESCPIEZ_METALICA);
            EXPECT_NE(p->dat_placa_anclaje, nullptr);
        } else {
            ASSERT_EQ(cajas.size(), 1u);
            EXPECT_NE(cajas[0].find(p->ref), std::string::npos) << cajas[0];
            EXPECT_NE(cajas[0].find("No se cambian sus grupos"), std::string::npos) << cajas[0];
            EXPECT_EQ(seleccion, 0);   // the pop-up back on the foundation
            EXPECT_EQ(p->gpi, 0);
            EXPECT_EQ(p->numPlantas, 7);
            EXPECT_EQ(descpiez_tipo(p->planta[0].pieza), DESCPIEZ_HORMIGON_RECTANGULAR);
            EXPECT_EQ(p->dat_placa_anclaje, nullptr);
        }
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
    }
}

// The floor program's edit: the group pop-ups are there but disabled.
TEST_F(DgedpilDialogo, DesdeLaPlantaLosGruposNoSeCambian)
{
    pilar(0, 5);
    bool habilitado = true;
    s_paso = [&](qdlog d) { habilitado = (dlg_GetItem(d, 4)->flags & ITEM_HABILITADO) != 0; };
    EXPECT_TRUE(dgedpil_edita_pilar_planta(&o, 0));
    EXPECT_FALSE(habilitado);
}

}  // namespace

/* ---------------------------------------------------------------- a vertical duct */

class DgedpilConducto : public DgedpilDialogo {
protected:
    // A duct from gpi to gpf, every floor rectangular 0.4 x 0.2, a fan mark
    // (its flow the floor's index) at both ends of every floor.
    conductoVert_t *conducto(uint16_t gpi, uint16_t gpf)
    {
        conductoVert_t c;
        obra_conducto_defecto(&o, &c);
        mem_free(c.planta);
        c.gpi = gpi;
        c.gpf = gpf;
        obra_plantas_de_grupos(&o, gpi, gpf, &c.primeraPlanta, &c.numPlantas);
        c.planta = (planta_conducto_t *)mem_calloc(c.numPlantas, sizeof(planta_conducto_t));
        for (uint16_t k = 0; k < c.numPlantas; k++) c.planta[k] = planta_conducto_t{COND_RECTANGULAR, {0.4, 0.2}, {}};
        const uint16_t i = obra_inserta_conducto(&o, &c, prueba_anyade_punto(o.puntos, 2.0, 3.0));
        mem_free(c.planta);
        conductoVert_t *d = &o.conductoVert[i];
        for (uint16_t k = 0; k < d->numPlantas; k++)
            for (int e = 0; e < 2; e++) {
                cond_ventilador_t *v = (cond_ventilador_t *)mem_calloc(1, sizeof(cond_ventilador_t));
                v->valor = 1;
                v->caudal = 100.0 * (k + 1) + e;
                d->planta[k].valor[e] = {1, v};
            }
        return d;
    }
    static double caudal(const planta_conducto_t &p, int e)
    {
        return p.valor[e].valor != NULL ? ((const cond_ventilador_t *)p.valor[e].valor)->caudal : -1.0;
    }
    void TearDown() override
    {
        for (uint16_t i = 0; i < o.numConductosVert; i++)
            for (uint16_t k = 0; k < o.conductoVert[i].numPlantas; k++)
                for (int e = 0; e < 2; e++) {
                    mem_free(o.conductoVert[i].planta[k].valor[e].valor);
                    o.conductoVert[i].planta[k].valor[e] = {0, NULL};
                }
        DgedpilDialogo::TearDown();
    }
};

// A duct in the column's form: no reference, start kind or coefficients;
// the rows show its floors' sections; a width typed into the first floor's
// row and an angle are taken.  Accepted, the duct has them with its
// elements where they were; cancelled, nothing changed.
TEST_F(DgedpilConducto, LosDatosDeUnConductoSeEditanEnSusFilas)
{
    conductoVert_t *c = conducto(0, 2);   // floors 1 and 2
    for (int16_t fin : {0, 1}) {
        SCOPED_TRACE(fin);
        s_fin = fin;
        std::string titulo, ancho_y;
        s_paso = [&](qdlog d) {
            titulo = d->titulo != NULL ? d->titulo : "";
            for (int16_t id : {7, 8, 12, 13, 348, 351}) EXPECT_TRUE(oculto(d, id)) << id;
            // floor 1 is the bottom row of the seven: row 6 (items 76 + 18 ...)
            EXPECT_FALSE(oculto(d, 76 + 3 * 6));
            EXPECT_TRUE(oculto(d, 166 + 3 * 6 + 2));
            ancho_y = dlg_GetTextoItem(dlg_GetItem(d, 76 + 3 * 6 + 2));
            teclea(d, 76 + 3 * 6, "0.5");
            teclea(d, 10, "30");
        };
        EXPECT_EQ(dgedpil_edita_conducto(&o, 0, c), fin);
        EXPECT_EQ(titulo, "Conducto vertical");
        EXPECT_EQ(ancho_y, "0.2");
        ASSERT_EQ(c->numPlantas, 2);
        EXPECT_EQ(c->planta[0].tipo, COND_RECTANGULAR);
        EXPECT_NEAR(c->planta[0].dim[0], fin ? 0.5 : 0.4, 1e-12);
        EXPECT_NEAR(c->planta[0].dim[1], 0.2, 1e-12);
        EXPECT_NEAR(c->planta[1].dim[0], 0.4, 1e-12);
        EXPECT_NEAR(c->giro, fin ? M_PI / 6 : 0.0, 1e-12);
        for (uint16_t k = 0; k < 2; k++)
            for (int e = 0; e < 2; e++) EXPECT_EQ(caudal(c->planta[k], e), 100.0 * (k + 1) + e) << k << e;
        EXPECT_EQ(c->seleccionado, 0);
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
    }
}

// A new range by the start pop-up: the duct's own lower end goes with its
// first floor, the elements of the floors it leaves are freed (the leak
// checker sees them), those of the floors it keeps stay; the point follows.
TEST_F(DgedpilConducto, ElRangoNuevoLlevaLosExtremosDelConducto)
{
    conductoVert_t *c = conducto(0, 4);   // floors 1 to 6
    s_paso = [&](qdlog d) {
        pop_SetSeleccion(d, 4, 2);   // entries: foundation, 1, 2: start at group 2
        qitem it = dlg_GetItem(d, 4);
        it->func(d, it, NULL);
        EXPECT_TRUE(oculto(d, 12));
    };
    EXPECT_EQ(dgedpil_edita_conducto(&o, 0, c), 1);
    EXPECT_EQ(c->gpi, 2);
    EXPECT_EQ(c->primeraPlanta, 2);
    ASSERT_EQ(c->numPlantas, 4);                  // floors 3 to 6
    EXPECT_EQ(caudal(c->planta[0], 0), 100.0);   // the duct's lower end
    EXPECT_EQ(caudal(c->planta[0], 1), 301.0);   // floor 3 kept
    EXPECT_EQ(caudal(c->planta[1], 0), 400.0);
    EXPECT_EQ(caudal(c->planta[3], 1), 601.0);
    for (uint16_t g = 0; g <= o.numGrupos; g++)
        EXPECT_EQ(prueba_punto_asociado(o.puntos, c->punto, g), g >= 2 && g <= 4) << "group " << g;
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

// The new-duct defaults: their title, no coordinates; a circular floor
// comes back circular; a section kind the duct cannot have is refused.
TEST_F(DgedpilConducto, LosDatosDeLosConductosNuevos)
{
    conductoVert_t t;
    obra_conducto_defecto(&o, &t);
    t.planta[0].tipo = COND_CIRCULAR;
    t.planta[0].dim[0] = 0.3;
    std::string titulo;
    bool coordenadas = false;
    s_paso = [&](qdlog d) {
        titulo = d->titulo != NULL ? d->titulo : "";
        coordenadas = !oculto(d, 352);
    };
    EXPECT_EQ(dgedpil_edita_conducto(&o, -1, &t), 1);
    EXPECT_EQ(titulo, "Datos de los conductos verticales nuevos");
    EXPECT_FALSE(coordenadas);
    EXPECT_EQ(t.planta[0].tipo, COND_CIRCULAR);
    EXPECT_NEAR(t.planta[0].dim[0], 0.3, 1e-12);
    EXPECT_EQ(t.planta[1].tipo, COND_RECTANGULAR);
    t.planta[1].tipo = 7;
    int r = -1;
    const auto cajas = prueba_informes([&] { r = dgedpil_edita_conducto(&o, -1, &t); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(t.planta[1].tipo, 7);
    mem_free(t.planta);
}

// A column's floor rows: the floors outside it greyed, its own with their
// widths; a width typed into the first floor's row is taken into the copy
// and, accepted, into the job's column (the floors above it as they were,
// none being wider).
TEST_F(DgedpilDialogo, UnAnchoTecleadoEnLaFilaDeUnaPlanta)
{
    pilar_t *p = pilar(2, 4);   // floors 3 to 6
    std::string ancho0;
    int16_t color_fuera = 0, color_dentro = 0;
    bool oculto_fuera = false;
    s_paso = [&](qdlog d) {
        // seven rows, floor 7 on top: floor 3 is row 4, floor 1 row 6
        color_fuera = dlg_GetItem(d, 16 + 2 * 6)->color;
        color_dentro = dlg_GetItem(d, 16 + 2 * 4)->color;
        oculto_fuera = oculto(d, 76 + 3 * 6);
        ancho0 = dlg_GetTextoItem(dlg_GetItem(d, 76 + 3 * 4));
        teclea(d, 76 + 3 * 4, "0.45");
    };
    EXPECT_EQ(dgedpil_edita_pilar(&o, 0, p), 1);
    EXPECT_EQ(color_fuera, 8);
    EXPECT_EQ(color_dentro, 4);
    EXPECT_TRUE(oculto_fuera);
    EXPECT_EQ(ancho0, "0.3");
    EXPECT_NEAR(ancho(p->planta[0]), 0.45, 1e-9);
    EXPECT_NEAR(ancho(p->planta[1]), 0.31, 1e-9);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

// From 30 floors on the rows scroll: the bar is shown over the job's
// floors, the top 30 in the rows.
TEST_F(DgedpilDialogo, DesdeTreintaPlantasLasFilasSeDesplazan)
{
    for (int k = 0; k < 25; k++) prueba_grupo_de_plantas(&o, 1);   // 32 floors
    pilar(0, 5);
    bool barra = false;
    std::string fila_arriba;
    s_paso = [&](qdlog d) {
        barra = !oculto(d, 14);
        fila_arriba = dlg_GetTextoItem(dlg_GetItem(d, 16));
    };
    EXPECT_EQ(dgedpil_edita_pilar(&o, 0, &o.pilar[0]), 1);
    EXPECT_TRUE(barra);
    EXPECT_EQ(fila_arriba, "32");
}

// Down from a floor's width y moves the focus to the width x of the floor
// below, the value typed committed first.
int s_paso_teclas = 0;
int16_t s_foco_tras = -1;
int16_t observador_teclas(qdlog d, qevt)
{
    if (++s_eventos > 20000) dlg_TerminaDlog(0);
    if (s_paso_teclas == 0) {
        qitem it = dlg_GetItem(d, 76 + 3 * 2 + 2);   // floor 5's width y
        dlg_SetFoco(d, it, 0);
        dlg_SetTextoItem(d, it, "0.4");
        plat_entrada_tecla(PLAT_VK_DOWN);
        for (int k = 0; k < 6; k++) plat_entrada_tecla(PLAT_VK_SHIFT);   // events after the move, to see it
        s_paso_teclas = 1;
        return 1;
    }
    qitem f = dlg_GetItemFoco(d);
    if (f != NULL && f->id != 76 + 3 * 2 + 2) s_foco_tras = f->id;
    if (s_foco_tras >= 0 || ++s_paso_teclas > 6) dlg_TerminaDlog(1);
    return 1;
}

TEST_F(DgedpilDialogo, LaFlechaAbajoPasaALaPlantaDeDebajo)
{
    pilar_t *p = pilar(2, 4);   // floors 3 to 6; floor 5 is story 2
    s_paso_teclas = 0;
    s_foco_tras = -1;
    dgedpil_pon_observador(observador_teclas);
    EXPECT_EQ(dgedpil_edita_pilar(&o, 0, p), 1);
    EXPECT_EQ(s_foco_tras, 76 + 3 * 3);
    EXPECT_NEAR(descpiez_hdim_y(p->planta[2].pieza), 0.4, 1e-9);
}

/* ---------------------------------------------------------------- the elevation */

// A pointer event at height h of the elevation's bar (select '1', second
// button '2', none '0').
void en_altura(qdlog d, const obra_t *obra, double h, BYTE boton)
{
    int16_t x, y;
    dobr_punto_a_pixel(dobr_ancho_vista(obra) / 2.0 + 0.75, h, &x, &y);
    evento_t e{};
    e.tipo = _EVT_MOUSE;
    e.boton = boton;
    e.posicion = (uint32_t)(uint16_t)x | ((uint32_t)(uint16_t)y << 16);
    d->func(d, &e);
}

// The colour of the dialog's pixel at height h of the bar.
plat_color_t pixel_en_altura(qdlog d, const obra_t *obra, double h)
{
    int16_t x, y;
    dobr_punto_a_pixel(dobr_ancho_vista(obra) / 2.0 + 0.75, h, &x, &y);
    plat_hwnd_t antes = NULL;
    plat_dc_t *dc_antes = NULL;
    bucle_ActivaVentana(d->hdlg, NULL, &antes, &dc_antes);
    const plat_color_t c = plat_dc_lee_pixel(bucle_GetHDC(), x, y);
    bucle_RestauraVentana(d->hdlg, NULL, antes, dc_antes);
    return c;
}

// Each row: the column's range, the pointer steps on the elevation (floors
// 3 m each: groups 1, 2 at 3 and 6 m, group 3 of three floors up to 15 m,
// groups 4 and 5 at 18 and 21 m) and the range the column has when the
// dialog is accepted.  A drop is taken at the event after it.
struct CasoAlzado {
    const char *que;
    uint16_t gpi, gpf;
    std::vector<std::pair<double, BYTE>> pasos;
    uint16_t queda_gpi, queda_gpf;
    char arranque;
};

TEST_F(DgedpilDialogo, LosExtremosSeArrastranEnElAlzado)
{
    const CasoAlzado casos[] = {
        {"the start off the foundation", 0, 5, {{0.0, '1'}, {3.0, '0'}, {3.0, '1'}, {3.0, '0'}}, 1, 5, 'A'},
        {"the end down a group", 0, 5, {{21.0, '1'}, {18.0, '0'}, {18.0, '1'}, {18.0, '0'}}, 0, 4, 'C'},
        {"onto a group of three floors: ignored", 0, 5, {{21.0, '1'}, {12.0, '0'}, {12.0, '1'}, {12.0, '0'}}, 0, 5,
         'C'},
        {"past the other end: ignored", 1, 2, {{3.0, '1'}, {6.0, '0'}, {6.0, '1'}, {6.0, '0'}}, 1, 2, 'A'},
        {"the second button gives it up", 0, 5, {{0.0, '1'}, {3.0, '0'}, {3.0, '2'}, {3.0, '0'}}, 0, 5, 'C'},
        {"a tie moves the end", 1, 5, {{12.0, '1'}, {18.0, '0'}, {18.0, '1'}, {18.0, '0'}}, 1, 4, 'A'},
        {"down to the foundation: founded", 1, 5, {{3.0, '1'}, {0.0, '0'}, {0.0, '1'}, {0.0, '0'}}, 0, 5, 'C'},
    };
    for (const CasoAlzado &c : casos) {
        SCOPED_TRACE(c.que);
        while (o.numPilares > 0) {
            obra_libera_pilar(&o.pilar[o.numPilares - 1], NULL);
            o.numPilares--;
        }
        pilar_t *p = pilar(c.gpi, c.gpf);
        if (c.gpi > 0) p->cimentacion_o_apeo = 'A';
        const obra_t *po = &o;
        s_paso = [&, po](qdlog d) {
            for (const auto &e : c.pasos) en_altura(d, po, e.first, e.second);
        };
        EXPECT_EQ(dgedpil_edita_pilar(&o, 0, &o.pilar[0]), 1);
        EXPECT_EQ(o.pilar[0].gpi, c.queda_gpi);
        EXPECT_EQ(o.pilar[0].gpf, c.queda_gpf);
        EXPECT_EQ(o.pilar[0].cimentacion_o_apeo, c.arranque);
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
    }
}

// While an end is dragged the bar is drawn highlighted; a click on another
// item gives the drag up: the bar as it was, and the range unchanged.  From
// the floor program the elevation takes no drag.
TEST_F(DgedpilDialogo, ElArrastreSeResaltaYOtroItemLoDeja)
{
    pilar(0, 5);
    plat_color_t quieto = 0, arrastrando = 0, dejado = 0;
    bool habilitado = false;
    s_paso = [&](qdlog d) {
        habilitado = (dlg_GetItem(d, 6)->flags & ITEM_HABILITADO) != 0;
        quieto = pixel_en_altura(d, &o, 10.5);
        en_altura(d, &o, 0.0, '1');
        en_altura(d, &o, 3.0, '0');
        arrastrando = pixel_en_altura(d, &o, 10.5);
        qitem angulo = dlg_GetItem(d, 10);
        evento_t e{};
        e.tipo = _EVT_MOUSE;
        e.boton = '1';
        e.posicion = (uint32_t)(uint16_t)((angulo->ritem.left + angulo->ritem.right) / 2) |
                     ((uint32_t)(uint16_t)((angulo->ritem.top + angulo->ritem.bottom) / 2) << 16);
        angulo->func(d, angulo, &e);
        dejado = pixel_en_altura(d, &o, 10.5);
        en_altura(d, &o, 3.0, '1');   // no drag to drop: a click that takes the start again
        en_altura(d, &o, 0.0, '0');
        en_altura(d, &o, 0.0, '1');
        en_altura(d, &o, 0.0, '0');
    };
    EXPECT_EQ(dgedpil_edita_pilar(&o, 0, &o.pilar[0]), 1);
    EXPECT_TRUE(habilitado);
    EXPECT_NE(quieto, arrastrando);
    EXPECT_EQ(quieto, dejado);
    EXPECT_EQ(o.pilar[0].gpi, 0);

    s_paso = [&](qdlog d) {
        habilitado = (dlg_GetItem(d, 6)->flags & ITEM_HABILITADO) != 0;
        en_altura(d, &o, 0.0, '1');
        en_altura(d, &o, 3.0, '0');
        en_altura(d, &o, 3.0, '1');
        en_altura(d, &o, 3.0, '0');
    };
    EXPECT_TRUE(dgedpil_edita_pilar_planta(&o, 0));
    EXPECT_FALSE(habilitado);
    EXPECT_EQ(o.pilar[0].gpi, 0);
}

// Up to 15 floors the dialog is compact: the rows' frame ends under the
// last floor's row (7 rows at least), the elevation ends with it and the
// buttons lie under the elevation, so the dialog is shorter than a job of
// more floors shows it; from 16 floors the full 30 rows.
TEST_F(DgedpilDialogo, HastaQuincePlantasElDialogoEsCompacto)
{
    struct Forma {
        int16_t alto_dlg, fondo_marco, fondo_fila, fondo_alzado, arriba_ok, fondo_ok;
    };
    auto forma = [&]() {
        Forma f{};
        s_paso = [&](qdlog d) {
            f.alto_dlg = (int16_t)(d->rect.bottom - d->rect.top);
            f.fondo_marco = dlg_GetItem(d, 15)->ritem.bottom;
            const int16_t filas = (int16_t)(o.numPlantas > 7 ? (o.numPlantas < 30 ? o.numPlantas : 30) : 7);
            f.fondo_fila = dlg_GetItem(d, (int16_t)(16 + 2 * (filas - 1)))->ritem.bottom;
            f.fondo_alzado = dlg_GetItem(d, 6)->ritem.bottom;
            f.arriba_ok = dlg_GetItem(d, 0)->ritem.top;
            f.fondo_ok = dlg_GetItem(d, 0)->ritem.bottom;
        };
        EXPECT_EQ(dgedpil_edita_pilar(&o, 0, &o.pilar[0]), 1);
        return f;
    };
    pilar(0, 5);
    const Forma siete = forma();   // 7 floors: 7 rows
    for (int k = 0; k < 5; k++) prueba_grupo_de_plantas(&o, 1);
    const Forma doce = forma();    // 12 floors
    for (int k = 0; k < 4; k++) prueba_grupo_de_plantas(&o, 1);
    const Forma dieciseis = forma();   // 16 floors: the full form
    for (const Forma *f : {&siete, &doce}) {
        EXPECT_GE(f->fondo_marco, f->fondo_fila);
        EXPECT_LT(f->fondo_marco - f->fondo_fila, 12);
        EXPECT_GE(f->fondo_alzado, f->fondo_marco);
        EXPECT_GT(f->arriba_ok, f->fondo_alzado);
        EXPECT_LT(f->alto_dlg, dieciseis.alto_dlg);
    }
    EXPECT_LT(siete.alto_dlg, doce.alto_dlg + 1);
    EXPECT_GT(doce.fondo_marco, siete.fondo_marco);
    EXPECT_GE(dieciseis.fondo_marco, dieciseis.fondo_fila);
    EXPECT_GT(dieciseis.arriba_ok, dieciseis.fondo_alzado);
    EXPECT_GT(dieciseis.arriba_ok, dieciseis.fondo_marco - 20);
}
