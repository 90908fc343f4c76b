// tipos_prueba.h - what the tests of the column schedule and the type
// copies share: columns built into the job's own column array (the schedule
// names columns by their index there), reinforced with four corner bars in
// every span and at the start, and the schedule's rules checked.
#pragma once

#include <cstdio>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cuadtipo.h"
#include "obtramo.h"
#include "pilares_prueba.h"
#include "tabrec.h"

class ObraTipos : public ObraPilares {
protected:
    void TearDown() override
    {
        for (uint16_t p = 0; p < o.numPilares; p++) libera_pilar(&o.pilar[p]);
        mem_free(o.pilar);
        o.pilar = NULL;
        o.numPilares = 0;
        cuadtipo_registra_servicios(NULL);
        ObraPilares::TearDown();
    }

    // A column of rectangles ancho x 0.30 on floors primera+1 .. primera+n
    // (tramos[k] spans in story k), every span and the start reinforced.
    uint16_t columna(std::vector<uint16_t> tramos, uint16_t primera = 0, double ancho = 0.30)
    {
        o.pilar = (pilar_t *)mem_realloc(o.pilar, (o.numPilares + 1) * sizeof(pilar_t));
        pilar_t *p = &o.pilar[o.numPilares];
        *p = pilar_t{};
        p->ref = cad_duplica(("P" + std::to_string(o.numPilares + 1)).c_str());
        p->primeraPlanta = primera;
        p->numPlantas = (uint16_t)tramos.size();
        p->calc = pilcalc_crea(0);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            planta_pilar_t *pl = &p->planta[k];
            pl->pieza = descpiez_crea_hormigon_rectangular(ancho, 0.30);
            pl->tramos.numTramos = tramos[k];
            pl->tramos.tramo = (tramo_pilar_t *)mem_calloc(tramos[k], sizeof(tramo_pilar_t));
            for (uint16_t t = 0; t < tramos[k]; t++) pl->tramos.tramo[t] = {-0.3, 0.0, 0};
            pl->calc = pilcalc_crea(tramos[k]);
        }
        dimenpil_crea_resultado_pilar(p);
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) arma(obtramo_resultado(p, t));
        arma(&p->result->arranque);
        return o.numPilares++;
    }

    static void arma(tramo_result_t *r, BYTE diam = 2, double solape = 0.50)
    {
        r->tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
        r->rr.esq = {4, diam, solape};
        r->rr.estrR = {1, 0, 0.15};
    }

public:
    // A tie layout of one tie through the given bars.
    static disp_cercos_t *cercos(std::vector<uint8_t> barras)
    {
        disp_cercos_t *d = (disp_cercos_t *)mem_calloc(1, sizeof(disp_cercos_t));
        d->numCercos = 1;
        d->cerco = (tab_cerco_t *)mem_calloc(1, sizeof(tab_cerco_t));
        d->cerco[0].numBarras = (uint8_t)barras.size();
        d->cerco[0].barra = (uint8_t *)mem_calloc(barras.size(), 1);
        for (size_t i = 0; i < barras.size(); i++) d->cerco[0].barra[i] = barras[i];
        return d;
    }

protected:
    tramo_result_t *tramo(uint16_t p, uint16_t t) { return obtramo_resultado(&o.pilar[p], t); }

    // A column's pieces and records field by field, lengths exact (tie
    // layouts by content), to compare a column before and after an
    // operation.  Not as raw bytes: a record written field by field keeps
    // whatever its padding held, which is no part of its value.
    static std::string huella_tramo(const tramo_result_t *r)
    {
        if (r == NULL) return "-";
        std::string h;
        auto num = [&h](double v) {
            char b[40];
            snprintf(b, sizeof b, "%a,", v);
            h += b;
        };
        auto ent = [&h](long v) { h += std::to_string(v) + ","; };
        auto barras = [&](const grupo_barras_t &g) { ent(g.numBarras), ent(g.indDiam), num(g.solape); };
        auto estribos = [&](const grupo_estribos_t &g) { ent(g.numEstribos), ent(g.indDiam), num(g.separacion); };
        auto cercos = [&h](const disp_cercos_t *d) {
            if (d == NULL) return;
            for (uint8_t i = 0; i < d->numCercos; i++)
                h += "|" + std::string((const char *)d->cerco[i].barra, d->cerco[i].numBarras);
        };
        ent(r->tipoPil), ent(r->insuficiente), ent(r->continua);
        const armado_rect_t &a = r->rr;
        barras(a.esq), barras(a.caraX), barras(a.caraY), ent(a.armadura_transicion);
        for (const transicion_cara_t &t : {a.transCaraXSup, a.transCaraXInf, a.transCaraYIzq, a.transCaraYDer})
            ent(t.numBarrasPasan), ent(t.numBarrasAdic);
        estribos(a.estrR);
        h += "R";
        cercos(a.disp_cercos);
        h += "C";
        barras(r->rc.barras), estribos(r->rc.estrC), ent(r->rc.numCercosTodaSeccion);
        cercos(r->rc.disp_cercos);
        h += "M" + std::to_string((uintptr_t)r->rm.perfil);
        return h;
    }
    std::string huella_pilar(uint16_t p)
    {
        const pilar_t *pil = &o.pilar[p];
        std::string h = std::to_string(pil->primeraPlanta) + "/" + std::to_string(pil->numPlantas);
        for (uint16_t k = 0; k < pil->numPlantas; k++) {
            const descpiez_t *d = pil->planta[k].pieza;
            const int t = descpiez_tipo(d);
            h += " " + std::to_string(t) + ":" +
                 (t == DESCPIEZ_HORMIGON_RECTANGULAR ? std::to_string(descpiez_hdim_x(d)) + "x" + std::to_string(descpiez_hdim_y(d))
                                           : t == DESCPIEZ_HORMIGON_CIRCULAR ? std::to_string(descpiez_hdiam(d)) : std::string("m"));
        }
        for (uint16_t t = 0; t < obtramo_num_tramos(pil); t++) h += "#" + huella_tramo(obtramo_resultado(pil, t));
        h += "#" + huella_tramo(pil->result != NULL ? &pil->result->arranque : NULL);
        return h;
    }

    // Every column in exactly one type, the model at position 0, no empty
    // type, the type array absent exactly when there is no type.
    void comprueba_reglas(const cuadro_pilares_t &c)
    {
        EXPECT_EQ(c.numTiposPilares == 0, c.tipoPilar == NULL);
        std::multiset<uint16_t> vistos;
        for (uint16_t t = 0; t < c.numTiposPilares; t++) {
            const tipo_pilar_t &tp = c.tipoPilar[t];
            ASSERT_GT(tp.numPilaresTipo, 0) << "type " << t;
            EXPECT_EQ(tp.indPilar[0], tp.indPilarTipo) << "type " << t;
            for (uint16_t i = 0; i < tp.numPilaresTipo; i++) vistos.insert(tp.indPilar[i]);
        }
        EXPECT_EQ(vistos.size(), o.numPilares);
        for (uint16_t p = 0; p < o.numPilares; p++) EXPECT_EQ(vistos.count(p), 1u) << "column " << p;
    }

    // The types as lists of column indices, and the flags in the same shape.
    static std::vector<std::vector<uint16_t>> tipos(const cuadro_pilares_t &c)
    {
        std::vector<std::vector<uint16_t>> r;
        for (uint16_t t = 0; t < c.numTiposPilares; t++)
            r.emplace_back(c.tipoPilar[t].indPilar, c.tipoPilar[t].indPilar + c.tipoPilar[t].numPilaresTipo);
        return r;
    }
    // Read as the dialogs read them: a flag still to work out is checked.
    static std::vector<std::vector<int16_t>> flags(cuadro_pilares_t &c)
    {
        std::vector<std::vector<int16_t>> r(c.numTiposPilares);
        for (uint16_t t = 0; t < c.numTiposPilares; t++)
            for (uint16_t i = 0; i < c.tipoPilar[t].numPilaresTipo; i++) r[t].push_back(cuadtipo_cumple(&c, t, i));
        return r;
    }

private:
    static void libera_pilar(pilar_t *p)
    {
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            planta_pilar_t *pl = &p->planta[k];
            if (pl->result != NULL) pires_libera_planta(pl->result, NULL);
            pilcalc_libera(pl->calc);
            descpiez_libera(pl->pieza, NULL);
            mem_free(pl->tramos.tramo);
        }
        if (p->result != NULL) pires_libera(p->result, NULL, NULL);
        pilcalc_libera(p->calc);
        mem_free(p->tramos_gpi.tramo);
        mem_free(p->planta);
        cad_libera(p->ref);
    }
};
