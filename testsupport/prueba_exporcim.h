// The foundation program's exchange writer stood in for the export of the
// column starts: it keeps a copy of every record it is handed (the name,
// the header, the column records) and counts the frees asked of it, which
// it does with the export's own frees.  Register it with
// prueba_exporcim_registra(); prueba_exporcim_quita() empties the slots.
#pragma once

#include <string>
#include <vector>

#include "expacim.h"

// One column as the export handed it over. Names and force lists are held in strings and vectors
// of its own, so a test can still read them after the export's record has been freed.
struct PilarRecibido {
    std::string referencia;
    int32_t tipoPieza = -1;
    double x = 0, y = 0, angulo = 0;
    int32_t fijacion = 0;
    expacim_barras_t armEsquinas{}, armCaraX{}, armCaraY{}, armCircular{};
    bool conPlaca = false;
    std::vector<double> axiles, momentosX, momentosY, cortantesX, cortantesY, torsores;
};

// One call of the writer. A null name or comment is kept as "", so a test can't tell null from
// empty here; of the series only their presence is kept.
struct ExportacionRecibida {
    std::string nombre;
    bool conSeries = false;
    std::string comentario;
    int32_t normaHorm = 0, normaAceroConf = 0, normaAceroLam = 0;
    std::vector<uint16_t> tipoHipotesis;
    uint16_t indHormCimentacion = 0, indAceroBarras = 0;
    std::vector<PilarRecibido> pilares;
};

// The answer in respuesta is given to every export until a test changes it; set it after
// registering, which puts it back to CIERTO.
struct RegistroExporcim {
    std::vector<ExportacionRecibida> entregas;
    int cabecerasLiberadas = 0;
    int pilaresLiberados = 0;
    BOOL respuesta = CIERTO;
};

// The static inside an inline function is one object for the whole program, so the hooks and the
// tests in different source files see the same record.
inline RegistroExporcim &prueba_exporcim()
{
    static RegistroExporcim r;
    return r;
}

// Needs a non-null obra, and at least numHipotesis values in each force list of each column. The
// delivery is stored even when respuesta is FALSO.
inline BOOL prueba_exporcim_exporta(const char *nombre, obraExportacion *obra, struct array_t *series,
                                    pilarExportacion *pilares, uint32_t numPilares)
{
    ExportacionRecibida e;
    e.nombre = nombre != NULL ? nombre : "";
    e.conSeries = series != NULL;
    e.comentario = obra->comentario != NULL ? obra->comentario : "";
    e.normaHorm = obra->normaHorm;
    e.normaAceroConf = obra->normaAceroConf;
    e.normaAceroLam = obra->normaAceroLam;
    e.tipoHipotesis.assign(obra->tipoHipotesis, obra->tipoHipotesis + obra->numHipotesis);
    e.indHormCimentacion = obra->indHormCimentacion;
    e.indAceroBarras = obra->indAceroBarras;
    const size_t n = obra->numHipotesis;
    for (uint32_t i = 0; i < numPilares; i++) {
        const pilarExportacion &p = pilares[i];
        PilarRecibido r;
        r.referencia = p.referencia != NULL ? p.referencia : "";
        r.tipoPieza = p.tipoPieza;
        r.x = p.x;
        r.y = p.y;
        r.angulo = p.angulo;
        r.fijacion = p.fijacion;
        r.armEsquinas = p.armEsquinas;
        r.armCaraX = p.armCaraX;
        r.armCaraY = p.armCaraY;
        r.armCircular = p.armCircular;
        r.conPlaca = p.datosPlaca != NULL;
        // The header's count sizes all six lists: with numHipotesis 3, values 0 to 2 of each are
        // copied.
        r.axiles.assign(p.axiles, p.axiles + n);
        r.momentosX.assign(p.momentosX, p.momentosX + n);
        r.momentosY.assign(p.momentosY, p.momentosY + n);
        r.cortantesX.assign(p.cortantesX, p.cortantesX + n);
        r.cortantesY.assign(p.cortantesY, p.cortantesY + n);
        r.torsores.assign(p.torsores, p.torsores + n);
        e.pilares.push_back(r);
    }
    prueba_exporcim().entregas.push_back(e);
    return prueba_exporcim().respuesta;
}

inline void prueba_exporcim_libera_obra(obraExportacion *obra)
{
    prueba_exporcim().cabecerasLiberadas++;
    expacim_libera(obra);
}

inline void prueba_exporcim_libera_pilar(pilarExportacion *pilar)
{
    prueba_exporcim().pilaresLiberados++;
    expacim_libera_pilar(pilar);
}

// Starts from a blank record, dropping earlier deliveries and counts.
inline void prueba_exporcim_registra()
{
    prueba_exporcim() = RegistroExporcim{};
    const expacim_servicios_t s = {prueba_exporcim_exporta, prueba_exporcim_libera_obra, prueba_exporcim_libera_pilar};
    expacim_registra_servicios(&s);
}

// The record stays readable afterwards; only registering clears it.
inline void prueba_exporcim_quita() { expacim_registra_servicios(NULL); }
