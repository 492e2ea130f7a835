// Each house builder form's part of the model's holds (model_holds.h): the
// values and choices the form enters, with its ranges and lists.
#pragma once

namespace ovt::qem {

class ModelHolds;

void holdMechanicalsPage(ModelHolds& holds);
void holdEnvelopePage(ModelHolds& holds);
void holdWindowDetails(ModelHolds& holds);
void holdDoorDetails(ModelHolds& holds);
void holdBlowerDoor(ModelHolds& holds);
void holdFoundationPages(ModelHolds& holds);
void holdCompositeResistance(ModelHolds& holds);
void holdGaragePage(ModelHolds& holds);
void holdOutsideDimensionsDialogs(ModelHolds& holds);
void holdGeometryDetailsDialog(ModelHolds& holds);
void holdVentilationDialogs(ModelHolds& holds);
void holdMainSelectorsPage(ModelHolds& holds);
void holdProjectIdPage(ModelHolds& holds);
void holdJustifications(ModelHolds& holds);
void holdSavingsSetup(ModelHolds& holds);
void holdGeneratorInputs(ModelHolds& holds);

}  // namespace ovt::qem
