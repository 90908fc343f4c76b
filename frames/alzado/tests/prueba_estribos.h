// prueba_estribos.h - the fixture of the stirrup tests: a frame of three
// spans 4 m long at level 3 (node axes at 0, 4, 8 and 12), a job with one
// stirrup series of two diameters ("6" and "8") under design code 1, the
// drawing options of the editor at scale divisor 1 with stirrup texts 0.1
// high (every character 0.05 long), and helpers that add stirrup sets.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "datmater.h"
#include "obra.h"
#include "prueba_obra_estribos.h"
#include "p_estrib.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_portico.h"
#include "prueba_salidas.h"
#include "vigdatos.h"
#include "velkspy.h"
#include "vigestr.h"

class PruebaEstribos : public PruebaSalidas {
protected:
    struct portico *p = nullptr;
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    opc_portico_t opc = {};
    dib_bandas_t bandas = {};
    PruebaObraEstribos job;
    obra_t &obra = job.obra;
    estribos_t *e = nullptr;

    void SetUp() override
    {
        PruebaSalidas::SetUp();
        opc.editando = 1;
        opc.div_escala = 1;
        opc.texto_s7 = {0.1, 0.08};
        opc.dist_f = 0.01;
        opc.formato3 = {1, 0};
        opc.dibujar_estribos_en_viga = 1;
        opc.acotar_intervalo_estribos = 1;
        p = prueba_portico_crea(3, 4.0, 3.0, "P");
        vig_eje_desarrollado(p, v);
        bandas = {p, &obra, &opc, v};
    }
    void TearDown() override
    {
        if (e != nullptr) est_Destruir(e);
        vig_libera_portico(p);
        arr_Destruir(v);
        PruebaSalidas::TearDown();
    }
    // A set of span viga over [a, b] at spacing sep, counted by the frame's
    // rule unless n is given, with one hoop pair and one leg of diameter 1.
    struct estribo *estribo(uint16_t viga, double a, double b, double sep = 0.15, uint16_t n = 0)
    {
        prueba_portico_estribo(p, viga, a, b);
        struct estribo *s = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
        s->desplEstribosIguales.dl = sep;
        s->numEstribosIguales = n > 0 ? n : (uint16_t)vig_num_estribos_intervalo(s, a, b);
        s->num_cercos = 1;
        s->cant_cercos = 2;
        s->num_ramas = 1;
        s->cant_ramas = 1;
        s->ind_diam = 1;
        return s;
    }
    // Gives the set one drawn hoop of 9 points, a box 0.04 wide from dl to
    // dl + 0.04 and 0.5 deep.
    void forma(struct estribo *s, double dl)
    {
        s->numBarras = 1;
        s->barra = (struct datos_barra *)mem_calloc(1, sizeof(struct datos_barra));
        s->barra[0].numPuntos = 9;
        s->barra[0].punto = (struct punto *)mem_calloc(9, sizeof(struct punto));
        s->barra[0].indDiam = 1;
        s->barra[0].posicion = USHRT_MAX;
        const double xs[9] = {0, 0, 0.04, 0.04, 0, 0, 0.04, 0.04, 0};
        const double zs[9] = {-0.05, -0.55, -0.55, -0.05, -0.05, -0.55, -0.55, -0.05, -0.05};
        for (int k = 0; k < 9; k++) {
            s->barra[0].punto[k].viga = s->viga;
            s->barra[0].punto[k].despl = {dl + xs[k], 0, zs[k]};
        }
    }
    void crea(array_t *mensajes = NULL) { e = est_Crear(&bandas, 1.0, 1, 2, mensajes); }
    std::vector<double> cadena_de(uint32_t i) const
    {
        std::vector<double> r;
        const est_cadena_t *c = est_GetCadena(e, be_GetMarca(est_GetEstribo(e, i)));
        for (uint32_t k = 0; c != nullptr && k < arr_GetNumElementos(c->abscisas); k++)
            r.push_back(std::round(arr_GetDouble(c->abscisas, k) * 1e6) / 1e6);
        return r;
    }
    std::vector<std::string> textos(uint32_t i) const
    {
        std::vector<std::string> r;
        const barraest_t *be = est_GetEstribo(e, i);
        for (uint32_t k = 0; k < be_GetNumTextos(be); k++) r.push_back(be_GetTexto(be, k)->texto);
        return r;
    }
};
