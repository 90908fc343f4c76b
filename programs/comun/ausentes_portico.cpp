// ausentes_portico.cpp - the answers for the services of the second share
// of the frame detailing not built yet (ausentes_obra.h, vigpasos.h): each
// says once that it is not available and the caller goes on.
#include <climits>

#include "ausentes_obra.h"
#include "vigpasos.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// The deflection of a span: none computed.
double fle_flecha_tramo(int primero, int ultimo, double x_eje_ini, double x_eje_fin, double b, double bw, double h1,
                        double h2, double v1, double v2, BOOL pretensado, double secc_arm_activa_pretensada_mm2,
                        double luz, BOOL cimentacion, void *resultados, double CoefFluePP, double CoefFlueSCU,
                        double sec_celosia, double fck, double Ec, double recMecSup, double recMecInf,
                        BOOL escribir_tabla, fle_resultado_t resultado, fle_seccion_en_x_t seccion_sup_mm2,
                        fle_seccion_en_x_t seccion_inf_mm2, fle_seccion_celosias_t seccion_celosias,
                        const struct portico *portico, double *flechaSCU)
{
    NO_DISPONIBLE_UNA_VEZ();
    *flechaSCU = 0;
    return 0;
}
