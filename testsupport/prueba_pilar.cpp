// prueba_pilar.cpp - what the column records' tests make of their
// neighbours: default base-plate data, the old plate forms, and tie
// arrangements; the pieces, plates and profile references are the steel
// library's own.
#define MODULO_FUENTE "prueba_pilar (PRUEBAS)"

#include "prueba_pilar.h"

#include "arrayfich.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// --- base plates: real records, and the old forms no writer writes now ---
datancl_t *prueba_placa(void) { return datancl_crea_por_defecto(NULL); }

// The plate part of a version-0 plate record: its opening u16 0, steels of
// code 0 (taken as no longer the job's), centred profile, straight
// anchorage, on the foundation, no limited thickness.
void prueba_graba_placa_antigua(FILE *f)
{
    bin_graba_ushort(0, f);
    bin_graba_ushort(0, f);
    bin_graba_ushort(0, f);
    bin_graba_double(2750.0, f);
    bin_graba_ushort(0, f);
    bin_graba_double(5100.0, f);
    for (int i = 0; i < 5; i++) bin_graba_ushort(0, f);
    bin_graba_double(0.0, f);
    bin_graba_ushort(0, f);
}

// The plate part of a version-0 result record: layout kind 3, the data
// copy, a 0.40 x 0.40 x 0.025 plate with four bolts of diameter index 0
// (20 mm), anchorage 0.50, no stiffeners, no edge stiffener.
void prueba_graba_res_placa_antigua(FILE *f)
{
    bin_graba_ushort(3, f);
    bin_graba_ushort(0, f);
    bin_graba_ushort(0, f);
    bin_graba_double(2750.0, f);
    bin_graba_double(0.40, f);
    bin_graba_double(0.40, f);
    bin_graba_double(0.025, f);
    bin_graba_ushort(0, f);   // positions
    bin_graba_ushort(0, f);
    bin_graba_ushort(0, f);   // arrangement 0
    bin_graba_ushort(0, f);   // connection
    bin_graba_ushort(0, f);   // bolt steel
    bin_graba_double(5100.0, f);
    bin_graba_ushort(0, f);   // diameter index
    bin_graba_double(20.0, f);
    array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
    for (double x : {-0.15, 0.15})
        for (double y : {-0.15, 0.15}) arr_AnyadirPunto2D(pernos, x, y);
    arr_GrabarPunto2D(pernos, f);
    arr_Destruir(pernos);
    bin_graba_ushort(0, f);   // anchorage kind
    bin_graba_double(0.50, f);
    bin_graba_ushort(0, f);   // no stiffeners
    bin_graba_ushort(0, f);
    bin_graba_ushort(0, f);   // no edge stiffener
}

// --- tie arrangements ---
disp_cercos_t *prueba_disp_cercos(uint8_t numCercos)
{
    disp_cercos_t *d = (disp_cercos_t *)mem_calloc(1, sizeof(disp_cercos_t));
    d->numCercos = numCercos;
    d->cerco = numCercos > 0 ? (tab_cerco_t *)mem_calloc(numCercos, sizeof(tab_cerco_t)) : NULL;
    for (uint8_t c = 0; c < numCercos; c++) {
        d->cerco[c].numBarras = 2;
        d->cerco[c].barra = (uint8_t *)mem_calloc(2, 1);
        d->cerco[c].barra[0] = (uint8_t)(2 * c + 1);
        d->cerco[c].barra[1] = (uint8_t)(2 * c + 2);
    }
    return d;
}
