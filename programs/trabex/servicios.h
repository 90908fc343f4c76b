// servicios.h - what TRABEX registers at start, before any job is read: the
// column-entry mode's services to the job, the general data's wind,
// coefficients and seismic dialogs, and the column library's options, the
// listings, the export of column starts and the column force file reader
// the mode's check scripts compare forces with, and the stored beam frames
// the slab model and the sheets rename and the beam label codes read (the
// frame file of the job).
#pragma once

void trabex_registra_servicios(void);
