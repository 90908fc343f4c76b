// prueba_pasos_portico.cpp - the services of the second share of the frame
// detailing in the tests of the first share (vigpasos.h).
//
// The deflection calculation records its arguments and answers what the
// test sets (prueba_portico.h).
#include "vigpasos.h"

#include <algorithm>
#include <initializer_list>

#include "portdef.h"
#include "portico.h"
#include "prueba_portico.h"
#include "tramo.h"

// The deflection calculation: a recorder of what it receives, answering
// the values the test sets.
struct prueba_flecha_t prueba_flecha;

double fle_flecha_tramo(int primero, int ultimo, double x_eje_ini, double x_eje_fin, double b, double bw, double h1,
                        double h2, double, double, BOOL pretensado, double secc_arm_activa_pretensada_mm2,
                        double luz, BOOL cimentacion, void *resultados, double CoefFluePP, double CoefFlueSCU,
                        double sec_celosia, double fck, double Ec, double recMecSup, double recMecInf,
                        BOOL escribir_tabla, fle_resultado_t resultado, fle_seccion_en_x_t seccion_sup_mm2,
                        fle_seccion_en_x_t seccion_inf_mm2, fle_seccion_celosias_t seccion_celosias,
                        const struct portico *portico, double *flechaSCU)
{
    struct prueba_flecha_t &r = prueba_flecha;
    r.llamadas++;
    r.primero = primero;
    r.ultimo = ultimo;
    r.x_eje_ini = x_eje_ini;
    r.x_eje_fin = x_eje_fin;
    r.b = b;
    r.bw = bw;
    r.h1 = h1;
    r.h2 = h2;
    r.pretensado = pretensado;
    r.area_activa = secc_arm_activa_pretensada_mm2;
    r.luz = luz;
    r.cimentacion = cimentacion;
    const double op[7] = {CoefFluePP, CoefFlueSCU, sec_celosia, fck, Ec, recMecSup, recMecInf};
    for (int i = 0; i < 7; i++) r.opciones[i] = op[i];
    r.escribir_tabla = escribir_tabla;
    r.sin_llamadas = seccion_sup_mm2 == NULL && seccion_inf_mm2 == NULL && seccion_celosias == NULL;
    r.portico = portico;
    r.num_abscisas = 0;
    for (int i = primero; resultado != NULL && i <= ultimo && r.num_abscisas < 8; i++)
        r.abscisas[r.num_abscisas++] = resultado(resultados, 1, i);
    *flechaSCU = r.devuelveSCU;
    return r.devuelve;
}
