// prueba_alzado_muros_datos.h - a basement wall to draw, built from plain
// values: a small set of materials with lap lengths, a wall model of floors
// of 3 m on a 6 m wall, the layer service of the plans environment as it is
// laid out (the first activation on a channel defines the layer, later ones
// select it), and a driver that fills the drawing record in the calling
// order of the wall sheet driver.  Shared by the drawings' tests and the
// walls' benchmark; no test framework here.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "datmater.h"
#include "dcpcapa.h"
#include "murofrnt.h"
#include "muroplan.h"
#include "prueba_murofrnt.h"
#include "velkspy.h"
#include "vplan_atributos.h"

// The layer service: defines the layer on first use, then selects it with
// every attribute taken from the layer.
inline void prueba_activa_capa(vplan_salida_t *salida, opcCapa_t *c)
{
    if (c->capa == 255)
        c->capa = vplan_define_capa(salida, 255, c->nombre, c->pluma, c->color, c->tipoLinea, c->letra);
    vplan_atributos(salida, 255, c->capa, 254, 254, 254, 254);
}

// One series of bars 8, 10, 12, 16 and 20 mm (named "D8" ...), one steel,
// two concretes; laps 40 d in concrete 0 and 50 d in concrete 1 (cm).
// instala() puts them in DatMater with the layer service, repone() puts
// back what was there.
struct PruebaMaterialesAlzado {
    static constexpr uint16_t D8 = 0, D10 = 1, D12 = 2, D16 = 3, D20 = 4;
    PruebaMaterialesAlzado() = default;
    PruebaMaterialesAlzado(const PruebaMaterialesAlzado &) = delete;
    PruebaMaterialesAlzado &operator=(const PruebaMaterialesAlzado &) = delete;
    void instala()
    {
        guardado_ = DatMater;
        const double d[5] = {8, 10, 12, 16, 20};
        for (int i = 0; i < 5; i++) {
            nombres_[i] = "D" + std::to_string((int)d[i]);
            diam_[i] = diametro_t{};
            diam_[i].nombre = nombres_[i].data();
            diam_[i].diametro_mm = d[i];
            diam_[i].area_m2 = M_PI * d[i] * d[i] / 4. * 1e-6;
            for (int h = 0; h < 2; h++) {
                for (uint16_t &v : laps_[h][i]) v = 0;
                laps_[h][i][0] = laps_[h][i][DATMATER_BYTES_MITAD] = (uint16_t)std::lround((h == 0 ? 4. : 5.) * d[i]);
            }
        }
        serie_ = serie_diametros_t{5, diam_};
        horm_[0] = hormigon_t{nullptr, nullptr, 250., 1.5, 270000.};
        horm_[1] = hormigon_t{nullptr, nullptr, 300., 1.5, 290000.};
        acero_ = acero_t{nullptr, 5100., 1.15, 2100000., 0, 0, nullptr};
        for (int h = 0; h < 2; h++) par_[h] = mat_acero_horm_t{1, nullptr, laps_[h]};
        mat_ = mat_acero_t{par_};
        DatMater.numHorms = 2;
        DatMater.hormigon = horm_;
        DatMater.numAceros = 1;
        DatMater.acero = &acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.mat_acero = &mat_;
        fnccapa_tabla()->dcpcapa_activa_capa = prueba_activa_capa;
    }
    void repone()
    {
        fnccapa_tabla()->dcpcapa_activa_capa = NULL;
        DatMater = guardado_;
    }

private:
    datmater_t guardado_{};
    std::string nombres_[5];
    diametro_t diam_[5];
    long_anclaje_t laps_[2][5];
    serie_diametros_t serie_{};
    hormigon_t horm_[2];
    acero_t acero_{};
    mat_acero_horm_t par_[2];
    mat_acero_t mat_{};
};

using Contorno = std::vector<std::pair<double, double>>;

// A rectangle, counter-clockwise (an outer contour) or clockwise (an opening).
inline Contorno prueba_rectangulo(double x0, double y0, double x1, double y1, bool hueco = false)
{
    Contorno c = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (hueco) std::reverse(c.begin(), c.end());
    return c;
}

// A piece of floor `planta` with its contours.
inline prueba_mur::muro prueba_pieza(uint16_t planta, const std::vector<Contorno> &contornos, double izq = 0.15,
                                     double der = 0.15)
{
    prueba_mur::muro m;
    m.planta = planta;
    m.izq = izq;
    m.der = der;
    for (const Contorno &c : contornos) {
        prueba_mur::contorno k;
        for (const auto &p : c) {
            prueba_mur::vertice v;
            v.x = p.first;
            v.z = p.second;
            k.vertices.push_back(v);
            k.puntos.push_back(p);
        }
        m.contornos.push_back(k);
    }
    return m;
}

// Wall 1 ("M1"): floors 1 to `plantas`, 3 m each, on x 0..6, its container
// outline from y = ybase to the top; `hueco` an opening of floor 2 (x
// range, y 4..5).
inline lista_murofrnt *prueba_muro_plantas(uint16_t plantas, double ybase = 0.,
                                           std::pair<double, double> hueco = {0, 0},
                                           std::vector<prueba_mur::muro> piezas = {})
{
    const double cima = 3. * plantas;
    prueba_mur::modelo m;
    prueba_mur::contenedor k;
    k.id = 1;
    k.nombre = "M1";
    k.contornos2d = {prueba_rectangulo(0, ybase, 6, cima)};
    k.contornos3d = {{0, 0, ybase, 6, 0, ybase, 6, 0, cima, 0, 0, cima}};
    if (piezas.empty()) {
        for (uint16_t f = 1; f <= plantas; f++) {
            std::vector<Contorno> c = {prueba_rectangulo(0, 3. * (f - 1), 6, 3. * f)};
            if (f == 2 && hueco.second > hueco.first)
                c.push_back(prueba_rectangulo(hueco.first, 4, hueco.second, 5, true));
            piezas.push_back(prueba_pieza(f, c));
        }
    }
    k.muros = piezas;
    m.contenedores.push_back(k);
    const std::string b = prueba_mur::mur(m);
    return murofrnt_lee_memoria(reinterpret_cast<const unsigned char *>(b.data()), b.size(), "MUR");
}

// The three-floor wall, 9 m high.
inline lista_murofrnt *prueba_muro_tres_plantas(double ybase = 0., std::pair<double, double> hueco = {0, 0},
                                                std::vector<prueba_mur::muro> piezas = {})
{
    return prueba_muro_plantas(3, ybase, hueco, std::move(piezas));
}

// What the sheet driver takes from the job for each floor of the cut range.
struct PruebaPlantaMuro {
    double izq = 0.15, der = 0.15;
    uint16_t hormigon = 0;
    uint16_t dv = 2, dh = 1, dt = 0;        // D12 vertical, D10 horizontal, D8 ties
    double sv = 0.20, sh = 0.25;
    uint16_t ramas = 2;
    double stv = 0.5, sth = 0.6;
    bool marca = false;
    uint16_t forjado = 0;                   // slabs at the top of the floor
    double forjado_inf = 0., forjado_sup = 0.;
};

struct PruebaOpcionesMuro {
    uint16_t planta_inicio = 1, planta_fin = 3;
    bool cimentacion = true, zapata = true, armado_zapata = true;
    double cim[3] = {0.5, 0.4, 0.5};
    uint16_t barras_long = 4;
    double tolerancia = DBL_MAX;
    bool posiciones = true;
    std::vector<PruebaPlantaMuro> plantas = std::vector<PruebaPlantaMuro>(3);   // floors 1 to 3, the wall's
    uint16_t forjado_base = 0;
};

// The layers of a sheet, each a descriptor of its own.
struct PruebaCapasMuro {
    std::string nombres[6] = {"CONTENEDOR", "CONTORNO", "TEXTOS", "ARMADO", "COTAS", "SEXTA"};
    opcCapa_t c[6];
    PruebaCapasMuro() { reinicia(); }
    PruebaCapasMuro(const PruebaCapasMuro &) = delete;
    PruebaCapasMuro &operator=(const PruebaCapasMuro &) = delete;
    // Every layer undefined again, as for a new channel.
    void reinicia()
    {
        const BYTE colores[6] = {1, 2, 3, 4, 5, 6};
        for (int i = 0; i < 6; i++) c[i] = opcCapa_t{nombres[i].data(), 1, colores[i], 0, 0, 255};
    }
};

// The record of wall 1 filled and prepared as the sheet driver does, up to
// the marks; NULL sections when the cut cannot be paired.
inline datos_muros *prueba_datos_muro(lista_murofrnt *lista, PruebaCapasMuro &capas, const PruebaOpcionesMuro &o)
{
    datos_muros *d = muroplan_crea_datos();
    d->planta_inicio = o.planta_inicio;
    d->planta_fin = o.planta_fin;
    d->planta_ini_muro = 1;
    d->planta_fin_muro = (uint16_t)o.plantas.size();
    d->referencia = "M1";
    d->con_alzado_contorno = d->con_alzado_secciones = 1;
    d->mostrar_armados = d->mostrar_contorno = 1;
    d->con_posiciones = o.posiciones;
    opcCapa_t **cs[6] = {&d->capa_contenedor, &d->capa_contorno, &d->capa_textos, &d->capa_armado, &d->capa_cotas,
                         &d->capa_sexta};
    for (int i = 0; i < 6; i++) *cs[i] = &capas.c[i];
    d->pluma_contorno = 2;
    d->pluma_armado = 3;
    d->altura_texto = 0.0025;
    d->altura_texto_armado = 0.002;
    uint16_t pi = d->planta_inicio, pf = d->planta_fin, pic, pfc;
    muroplan_plantas_corte(1, d->planta_fin_muro, &pi, &pf, &pic, &pfc);
    for (uint16_t f = pic; f <= pfc; f++) {
        const PruebaPlantaMuro &p = o.plantas[f - 1];
        arr_AnyadirDouble(d->anchos_izq, p.izq);
        arr_AnyadirDouble(d->anchos_der, p.der);
        arr_AnyadirUShort(d->hormigones, p.hormigon);
    }
    d->recubrimiento[0] = 0.03;
    d->recubrimiento[1] = 0.04;
    d->recubrimiento[2] = 0.05;
    d->x_corte = muroplan_x_corte(lista, 1, d, pi, pf, pic, pfc);
    arr_AnyadirUShort(d->tipos_forjado, o.forjado_base);
    arr_AnyadirPunto2D(d->cotas_forjado_der, 0, 0);
    arr_AnyadirPunto2D(d->cotas_forjado_izq, 0, 0);
    for (uint16_t f = pic; f <= pfc; f++) {
        const PruebaPlantaMuro &p = o.plantas[f - 1];
        arr_AnyadirUShort(d->tipos_forjado, p.forjado);
        arr_AnyadirPunto2D(d->cotas_forjado_der, p.forjado_inf, p.forjado_sup);
        arr_AnyadirPunto2D(d->cotas_forjado_izq, p.forjado_inf, p.forjado_sup);
    }
    d->tolerancia_cambio = o.tolerancia;
    d->con_cimentacion = o.cimentacion;
    d->con_zapata = o.cimentacion && o.zapata;
    d->con_armado_zapata = o.armado_zapata;
    for (int i = 0; i < 3; i++) d->cimentacion[i] = o.cim[i];
    d->acero_trans_zapata = d->acero_long_zapata = 0;
    d->diametro_trans_zapata = 2;
    d->diametro_long_zapata = 3;
    d->separacion_trans_zapata = 0.25;
    d->patilla1_zapata = d->patilla2_zapata = 0.15;
    d->num_barras_long_zapata = o.barras_long;
    for (uint16_t f = pic; f <= pfc; f++) {
        const PruebaPlantaMuro &p = o.plantas[f - 1];
        arr_AnyadirUShort(d->arr_diametro_vert_izq, p.dv);
        arr_AnyadirUShort(d->arr_diametro_vert_der, p.dv);
        arr_AnyadirUShort(d->arr_diametro_horiz_izq, p.dh);
        arr_AnyadirUShort(d->arr_diametro_horiz_der, p.dh);
        arr_AnyadirUShort(d->arr_diametro_trans, p.dt);
        arr_AnyadirDouble(d->arr_separacion_vert_izq, p.sv);
        arr_AnyadirDouble(d->arr_separacion_vert_der, p.sv);
        arr_AnyadirDouble(d->arr_separacion_horiz_izq, p.sh);
        arr_AnyadirDouble(d->arr_separacion_horiz_der, p.sh);
        arr_AnyadirDouble(d->arr_separacion_horiz_trans, p.sth);
        arr_AnyadirDouble(d->arr_separacion_vert_trans, p.stv);
        arr_AnyadirUShort(d->arr_num_ramas_trans, p.ramas);
        arr_AnyadirBOOL(d->marcas_planta, p.marca ? CIERTO : FALSO);
    }
    muroplan_ajusta_base_contenedor(lista, 1, d);
    d->secciones = muroplan_secciones(lista, 1, d);
    if (d->secciones != NULL) muroplan_posiciones(d, lista, 1, pic, pfc, pi, pf, 0);
    return d;
}
