// Tests of groups and floors: conversions, floor and group insertion and
// deletion over a job with columns and ducts spanning one to five groups,
// and the tests that allow a deletion.  The invariants of the job record are
// checked after each operation.
#include <gtest/gtest.h>

#include <cstring>

#include "obragrup.h"
#include "obranom.h"
#include "pilares.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

#define INVARIANTES() EXPECT_EQ(prueba_invariantes_obra(&o), "")

class ObraGrupos : public PruebaObra {
protected:
    ObraGrupos() : PruebaObra("obragrup (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        conf_lee_internacional(NULL);
        obra_crea(&o, CIERTO, CIERTO);
        o.nombre = cad_duplica("/OBRAS/G.Q8E");
        o.titulo_1 = cad_duplica("G");
        // Groups of 1, 3, 1, 1 and 1 floors: floors 1 | 2 3 4 | 5 | 6 | 7.
        for (uint16_t n : {1, 3, 1, 1, 1}) anyade_grupo(n);
        pilar(0, 1);   // A: floor 1
        pilar(1, 4);   // B: floors 2 to 6
        pilar(3, 5);   // C: floors 6 and 7, two spans on floor 6
        pilar(0, 5);   // D: every floor
        tramos(&o.pilar[2].planta[0].tramos, 2);
        conducto(0, 1);
        conducto(4, 5);
        INVARIANTES();
    }
    void TearDown() override
    {
        INVARIANTES();
        obra_libera(&o);
        datsismo_libera_planta(&sismo_planta_);
        datsismo_libera_grupo(&sismo_grupo_);
        EXPECT_EQ(prueba_obra_vivos(), 0);
        EXPECT_EQ(registro(), "");
        PruebaObra::TearDown();
    }

    planta_t plantilla_planta(double altura)
    {
        planta_t p{};
        p.altura = altura;
        p.horm_pilares_y_pantallas = o.horm_pilares_y_pantallas;   // copied by the insertion
        p.horm_adicional = o.horm_adicional;
        p.coefPilaresHorm[0] = p.coefPilaresHorm[1] = 1.0;
        p.anchoVientoX = p.anchoVientoY = -1.0;
        p.sismo = sismo_planta_;
        return p;
    }
    void anyade_grupo(uint16_t n)
    {
        for (uint16_t i = 0; i < n; i++) {
            planta_t p = plantilla_planta(3.0 + 0.1 * o.numPlantas);
            obra_inserta_planta(&o, o.numPlantas, &p);
        }
        grupo_t g{};
        g.numPlantas = n;
        g.sismo = sismo_grupo_;
        obra_inserta_grupo(&o, o.numGrupos, &g);
    }
    static void tramos(tramos_pilar_t *t, uint16_t n)
    {
        if (t->tramo != NULL) mem_free(t->tramo);
        t->numTramos = n;
        t->tramo = (tramo_pilar_t *)mem_calloc(n, sizeof(tramo_pilar_t));
        for (uint16_t i = 0; i < n; i++) {
            t->tramo[i].cota_inferior = i;
            t->tramo[i].cota_superior = i + 0.5;
            t->tramo[i].tipo_tramo = 4;
        }
    }
    void pilar(uint16_t gpi, uint16_t gpf)
    {
        o.pilar = (pilar_t *)mem_realloc(o.pilar, (o.numPilares + 1) * sizeof(pilar_t));
        pilar_t *p = &o.pilar[o.numPilares++];
        *p = pilar_t{};
        p->ref = cad_duplica("P");
        p->cimentacion_o_apeo = 'C';
        p->gpi = gpi;
        p->gpf = gpf;
        p->punto = prueba_anyade_punto(o.puntos, o.numPilares, 0.0);
        cota_asocia_rango(p->punto, gpi, gpf, o.puntos);
        obra_plantas_de_grupos(&o, gpi, gpf, &p->primeraPlanta, &p->numPlantas);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            p->planta[k].pieza = descpiez_crea_hormigon_rectangular(0.3, 0.4 + k);
            for (double &c : p->planta[k].coef) c = 2.0;
            tramos(&p->planta[k].tramos, 1);
        }
    }
    void conducto(uint16_t gpi, uint16_t gpf)
    {
        o.conductoVert = (conductoVert_t *)mem_realloc(o.conductoVert, (o.numConductosVert + 1) * sizeof(conductoVert_t));
        conductoVert_t *d = &o.conductoVert[o.numConductosVert++];
        *d = conductoVert_t{};
        d->gpi = gpi;
        d->gpf = gpf;
        d->punto = prueba_anyade_punto(o.puntos, o.numConductosVert, 5.0);
        cota_asocia_rango(d->punto, gpi, gpf, o.puntos);
        obra_plantas_de_grupos(&o, gpi, gpf, &d->primeraPlanta, &d->numPlantas);
        d->planta = (planta_conducto_t *)mem_calloc(d->numPlantas, sizeof(planta_conducto_t));
        for (uint16_t k = 0; k < d->numPlantas; k++) {
            d->planta[k].tipo = COND_RECTANGULAR;
            d->planta[k].dim[0] = 0.1 * (k + 1);
        }
    }

    datsismo_planta_t *sismo_planta_ = prueba_sismo_planta(7);
    datsismo_grupo_t *sismo_grupo_ = prueba_sismo_grupo(7);
    obra_t o;
};

TEST_F(ObraGrupos, ConversionesEntreGruposYPlantas)
{
    struct {
        uint16_t planta, grupo;
    } casos[] = {{0, 0}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {7, 5}};
    for (auto c : casos) EXPECT_EQ(obra_grupo_de_planta(&o, c.planta), c.grupo) << c.planta;
    EXPECT_EQ(obra_primera_planta_grupo(&o, 3), 5);
    EXPECT_EQ(obra_numplantas_grupo(&o, 0), 1);
    EXPECT_EQ(obra_numplantas_grupo(&o, 2), 3);
    uint16_t p, n;
    obra_plantas_de_grupos(&o, 0, 3, &p, &n);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(n, 5);
    obra_plantas_de_grupos(&o, 3, 5, &p, &n);
    EXPECT_EQ(p, 5);
    EXPECT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(obra_cota_grupo(&o, 3), 3.0 + 3.1 + 3.2 + 3.3 + 3.4);
    EXPECT_DOUBLE_EQ(obra_cota_grupo(&o, 0), 0.0);
}

TEST_F(ObraGrupos, InsertarYBorrarUnaPlantaEnMedioDeUnGrupo)
{
    // A floor above floor 3, inside group 2: B and D gain a storey below
    // the one of floor 4, C and the second duct move up.
    planta_t p = plantilla_planta(2.5);
    obra_inserta_planta(&o, 3, &p);
    obra_suma_plantas_grupo(&o, 2, 1);
    INVARIANTES();
    EXPECT_EQ(o.numPlantas, 8);
    const pilar_t &B = o.pilar[1], &C = o.pilar[2], &D = o.pilar[3];
    EXPECT_EQ(B.numPlantas, 6);
    EXPECT_EQ(C.primeraPlanta, 6);
    ASSERT_EQ(D.numPlantas, 8);
    const planta_pilar_t &nueva = D.planta[3], &encima = D.planta[4];
    EXPECT_NE(nueva.pieza, encima.pieza);   // its own copy
    double L, R, Bo, T;
    descpiez_distancias_bordes(nueva.pieza, NULL, &R, &L, &T, &Bo);
    EXPECT_DOUBLE_EQ(T, (0.4 + 3) / 2);     // the piece of the storey above
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(nueva.coef[i], 1.0);
        EXPECT_EQ(encima.coef[i], 2.0);
    }
    EXPECT_EQ(nueva.tramos.numTramos, 1);
    EXPECT_EQ(nueva.tramos.tramo[0].tipo_tramo, TRAMO_PILAR_SIN_ASIGNAR);
    EXPECT_EQ(o.conductoVert[0].numPlantas, 1);
    EXPECT_EQ(o.conductoVert[1].primeraPlanta, 7);

    obra_borra_planta(&o, 4);
    obra_resta_plantas_grupo(&o, 2, 1);
    EXPECT_EQ(o.numPlantas, 7);
    EXPECT_EQ(o.pilar[3].numPlantas, 7);
    EXPECT_EQ(o.pilar[2].primeraPlanta, 5);
    EXPECT_EQ(o.conductoVert[0].numPlantas, 1);
    EXPECT_EQ(o.conductoVert[1].primeraPlanta, 6);
}

TEST_F(ObraGrupos, BorrarElGrupoDondeNaceUnPilarHaceSuTramoDeApoyo)
{
    EXPECT_EQ(obra_se_puede_borrar_grupo(&o, 3), CIERTO);
    obra_borra_grupo(&o, 3);   // floor 5
    INVARIANTES();
    EXPECT_EQ(o.numGrupos, 4);
    EXPECT_EQ(o.numPlantas, 6);
    ASSERT_EQ(o.numPilares, 4);
    const pilar_t &B = o.pilar[1], &C = o.pilar[2];
    EXPECT_EQ(B.gpf, 3);   // ran through group 3
    EXPECT_EQ(B.numPlantas, 4);
    EXPECT_EQ(C.gpi, 3);
    EXPECT_EQ(C.gpf, 4);
    EXPECT_EQ(C.numPlantas, 1);
    // C stood on floor 5: its first storey's first span is now its support
    // span, its second span its only span at gpi.
    EXPECT_EQ(C.cota_inf_apoyo_gpi, 0.0);
    EXPECT_EQ(C.cota_sup_apoyo_gpi, 0.5);
    EXPECT_EQ(C.tipo_tramo_apoyo_gpi, 4);
    ASSERT_EQ(C.tramos_gpi.numTramos, 1);
    EXPECT_EQ(C.tramos_gpi.tramo[0].cota_inferior, 1.0);
}

TEST_F(ObraGrupos, BorrarUnGrupoQuitaLosElementosQueSoloEstanEnEl)
{
    // Group 1 cannot go: B starts there and group 2 holds three floors.
    EXPECT_EQ(obra_se_puede_borrar_grupo(&o, 1), FALSO);
    EXPECT_EQ(obra_se_puede_borrar_grupo(&o, 5), CIERTO);
    obra_borra_grupo(&o, 5);
    INVARIANTES();
    EXPECT_EQ(o.numConductosVert, 1);   // the duct of groups 4 to 5 went
    EXPECT_EQ(o.pilar[2].gpf, 4);
    EXPECT_EQ(o.pilar[3].gpf, 4);
}

TEST_F(ObraGrupos, InsertarUnGrupoRenumeraYEnsanchaLasVisibilidades)
{
    o.numContornos = 1;
    o.contorno = (contorno_t *)mem_calloc(1, sizeof(contorno_t));
    o.contorno[0].nombre = cad_duplica("K");
    o.contorno[0].visible_en_grupos = (BOOL *)mem_calloc(6, sizeof(BOOL));
    const BOOL vis[6] = {1, 0, 0, 1, 0, 1};
    memcpy(o.contorno[0].visible_en_grupos, vis, sizeof vis);

    // A group of one floor above group 3 (above floor 5).
    planta_t p = plantilla_planta(4.0);
    obra_inserta_planta(&o, 5, &p);
    grupo_t g{};
    g.numPlantas = 1;
    g.sismo = sismo_grupo_;
    obra_inserta_grupo(&o, 3, &g);
    obra_renumera_grupos(&o, 1, 0, 3);
    INVARIANTES();
    EXPECT_EQ(o.numGrupos, 6);
    EXPECT_EQ(o.pilar[2].gpi, 3);
    EXPECT_EQ(o.pilar[2].gpf, 6);
    EXPECT_EQ(o.pilar[2].numPlantas, 3);
    EXPECT_EQ(o.pilar[1].gpf, 5);
    EXPECT_EQ(o.pilar[0].gpf, 1);   // A lies below the new group
    EXPECT_EQ(o.conductoVert[1].gpi, 5);
    const BOOL esperado[7] = {1, 0, 0, 1, 1, 0, 1};
    for (int i = 0; i < 7; i++) EXPECT_EQ(o.contorno[0].visible_en_grupos[i], esperado[i]) << i;
    EXPECT_EQ(prueba_toma(obra_nombre_grupo(&o, 4)), "Planta 6");
}

TEST_F(ObraGrupos, InsertarEnUnaObraCalculadaQuitaCalculoYResultados)
{
    o.calculada = CIERTO;
    o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t g = 0; g < o.numGrupos; g++) o.grupo[g].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    o.con_resultados = CIERTO;
    for (uint16_t c = 0; c < o.numPilares; c++) {
        pilar_t &p = o.pilar[c];
        p.calc = pilcalc_crea(p.tramos_gpi.numTramos);
        p.result = pires_crea(p.tramos_gpi.numTramos);
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            p.planta[k].calc = pilcalc_crea(p.planta[k].tramos.numTramos);
            p.planta[k].result = pires_crea(p.planta[k].tramos.numTramos);
        }
    }
    INVARIANTES();
    planta_t p = plantilla_planta(3.0);
    obra_inserta_planta(&o, 2, &p);
    obra_suma_plantas_grupo(&o, 2, 1);
    EXPECT_EQ(o.calculada, FALSO);
    EXPECT_EQ(o.con_resultados, FALSO);
}

TEST_F(ObraGrupos, MarcasDePlantasParaBorrar)
{
    BOOL marcadas[7] = {};
    struct {
        uint16_t planta;
        BOOL valido;
    } casos[] = {
        {3, CIERTO},   // one of three floors of group 2
        {1, FALSO},    // B would start in group 2, of three floors
        {5, CIERTO},   // C then starts in group 4
        {7, CIERTO},   // C and D end one group lower, the duct goes
    };
    for (auto c : casos) {
        EXPECT_EQ(obra_se_puede_marcar_planta_para_borrar(&o, c.planta, marcadas), c.valido) << c.planta;
        for (BOOL m : marcadas) EXPECT_EQ(m, FALSO);
    }
    // With floors 2 and 3 marked group 2 keeps one floor: floor 1 may go too
    // (B then starts in group 2, now of one floor).
    marcadas[1] = marcadas[2] = CIERTO;
    EXPECT_EQ(obra_se_puede_marcar_planta_para_borrar(&o, 1, marcadas), CIERTO);

    const uint16_t plantas[4] = {1, 0, 1, 2};
    struct {
        uint16_t gpi, gpf;
        BOOL valido;
    } rangos[] = {{0, 2, CIERTO}, {2, 2, CIERTO}, {2, 1, CIERTO}, {0, 3, FALSO}, {1, 3, FALSO}};
    for (auto r : rangos)
        EXPECT_EQ(obra_comprueba_datos_despues_de_borrar_plantas(r.gpi, r.gpf, plantas), r.valido) << r.gpi << "-" << r.gpf;
}

// Out-of-range floors and groups are failed checks after which nothing
// changes.
class ObraGruposFallos : public ObraGrupos {
protected:
    void TearDown() override
    {
        INVARIANTES();
        obra_libera(&o);
        datsismo_libera_planta(&sismo_planta_);
        datsismo_libera_grupo(&sismo_grupo_);
        EXPECT_EQ(prueba_obra_vivos(), 0);
        PruebaObra::TearDown();
    }
};

TEST_F(ObraGruposFallos, IndicesFueraDeRangoNoCambianNada)
{
    ignora_informes();
    planta_t p = plantilla_planta(3.0);
    obra_inserta_planta(&o, 8, &p);
    obra_borra_planta(&o, 0);
    obra_borra_planta(&o, 8);
    obra_borra_grupo(&o, 6);
    obra_resta_plantas_grupo(&o, 2, 3);   // a group keeps one floor at least
    obra_suma_plantas_grupo(&o, 0, 1);
    EXPECT_EQ(o.numPlantas, 7);
    EXPECT_EQ(o.numGrupos, 5);
    EXPECT_EQ(o.grupo[1].numPlantas, 3);
    EXPECT_EQ(informes("k <= obra->numPlantas"), 1);
    EXPECT_EQ(informes("planta >= 1 && planta <= obra->numPlantas"), 2);
    EXPECT_EQ(informes("g >= 1 && g <= obra->numGrupos"), 1);
    EXPECT_EQ(informes("obra->grupo[grupo - 1].numPlantas > numPlantasEliminar"), 1);
    EXPECT_EQ(informes("grupo >= 1 && grupo <= obra->numGrupos"), 1);
}

TEST_F(ObraGrupos, LosNombresPorDefectoSiguenLaNumeracion)
{
    obra_pon_nombre_planta(&o, 6, "Atico");
    obra_pon_nombre_grupo(&o, 2, "Tipo");
    planta_t p = plantilla_planta(3.0);
    obra_inserta_planta(&o, 3, &p);
    obra_suma_plantas_grupo(&o, 2, 1);
    INVARIANTES();
    EXPECT_EQ(prueba_toma(obra_nombre_planta(&o, 5)), "Planta 5");   // was floor 4
    EXPECT_EQ(prueba_toma(obra_nombre_planta(&o, 7)), "Atico");
    EXPECT_EQ(prueba_toma(obra_nombre_grupo(&o, 2)), "Tipo");

    // Down to one floor the group loses its name; grown again it shows
    // its range name.
    for (uint16_t planta : {4, 3, 2}) {
        obra_borra_planta(&o, planta);
        obra_resta_plantas_grupo(&o, 2, 1);
    }
    INVARIANTES();
    EXPECT_EQ(o.grupo[1].nombreGrupo, nullptr);
    obra_inserta_planta(&o, 2, &p);
    obra_suma_plantas_grupo(&o, 2, 1);
    EXPECT_EQ(prueba_toma(obra_nombre_grupo(&o, 2)), "Plantas 2 y 3");
}
