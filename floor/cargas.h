// cargas.h - point, line and surface loads of a floor group.
//
// A load owns its element: the point of a point load, the two end points of
// a line load, the contour (contorno.h) of a surface load; freeing the load
// frees them.  The floor record keeps them in its lists cargasp, cargasl
// and cargass.
//
// Module state, one set for the whole run: the value of new point, line and
// surface loads (1.0 each at start) and the hypothesis of new loads (1).
#pragma once

#include <cstdint>
#include "array.h"
#include "punto.h"

typedef struct carga_puntual_t {
    void *elemento;      // point load: punto_t; surface load: contorno_carga_t
    double valor;
    int8_t hipotesis;
} carga_puntual_t;

typedef carga_puntual_t carga_superficial_t;   // the same fields

typedef struct carga_lineal_t {
    punto_t *origen;
    punto_t *extremo;
    double valor;
    int8_t hipotesis;
} carga_lineal_t;

// --- making, copying and freeing ---
carga_puntual_t *car_crea(void *elemento, double valor, int8_t hipotesis);
carga_lineal_t *carl_crea(punto_t *origen, punto_t *extremo, double valor, int8_t hipotesis);
void *carp_copia(void *cpun);   // element-copy callbacks of the load lists
void *carl_copia(void *clin);
void *cars_copia(void *csup);
void carp_libera(void *c);      // element-free callbacks of the load lists
void carl_libera(void *c);
void cars_libera(void *c);

// --- fields ---
void *car_elemento(const carga_puntual_t *c);
punto_t *carl_origen(const carga_lineal_t *c);
punto_t *carl_extremo(const carga_lineal_t *c);
double car_valor(const carga_puntual_t *c);
int8_t car_hipotesis(const carga_puntual_t *c);
double carl_valor(const carga_lineal_t *c);
int8_t carl_hipotesis(const carga_lineal_t *c);
void *car_asigna_elemento(void *elemento, carga_puntual_t *c);     // the old one, not freed
double car_asigna_valor(double valor, carga_puntual_t *c);         // setters return the old value
int8_t car_asigna_hipotesis(int8_t h, carga_puntual_t *c);
punto_t *carl_asigna_extremo(punto_t *p, carga_lineal_t *c);       // the old one, not freed
double carl_asigna_valor(double valor, carga_lineal_t *c);
int8_t carl_asigna_hipotesis(int8_t h, carga_lineal_t *c);

// --- values of new loads ---
double carp_valor_actual(void);
double carl_valor_actual(void);
double cars_valor_actual(void);
double carp_asigna_valor_actual(double v);   // the setters return the old value
double carl_asigna_valor_actual(double v);
double cars_asigna_valor_actual(double v);
int8_t car_hipotesis_actual(void);
int8_t car_asigna_hipotesis_actual(int8_t h);

// --- hypotheses in use ---
// Appends to the char array grupos every hypothesis of the loads (a pointer
// array) not yet in it, in order of first appearance.
void carp_hipotesis_usadas(array_t *cargas_puntuales, array_t *grupos);
void carl_hipotesis_usadas(array_t *cargas_lineales, array_t *grupos);
void cars_hipotesis_usadas(array_t *cargas_superficiales, array_t *grupos);
